/*
 * Times the systems registered between open() and close(): in each fixed step the opening mark
 * stamps a start, the closing mark adds the elapsed milliseconds, and both share one meter.
 */
#include "platform/render/CostMeter.h"

#include "platform/World.h"
#include "platform/render/DevOverlay.h"

std::shared_ptr<CostMeter> CostMeter::open(World& world, const std::string& name) {
    auto meter = std::make_shared<CostMeter>();
    world.addSystem(std::make_unique<Mark>(meter, true));
    DevOverlay::setCostSource(name, [meter] { return meter->lastFrameMs(); });
    return meter;
}

void CostMeter::close(World& world) {
    world.addSystem(std::make_unique<Mark>(shared_from_this(), false));
}

void CostMeter::Mark::beginFrame(World&, float) {
    // Only the opening mark rolls the sum over; if both did, the second would overwrite lastMs_
    // with the zero just stored.
    if (!opens_) return;
    meter_->lastMs_ = meter_->frameMs_;
    meter_->frameMs_ = 0.0f;
}

void CostMeter::Mark::fixedStep(World&, float) {
    const auto now = std::chrono::steady_clock::now();
    if (opens_)
        meter_->started_ = now;
    else
        meter_->frameMs_ += std::chrono::duration<float, std::milli>(now - meter_->started_).count();
}
