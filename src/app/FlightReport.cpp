/*
 * Tracks the highest point of the object tagged "Player" and adds it to the run report. A run-end
 * hook updates one file-level value, which the report filler reads later; registering twice would
 * add both again.
 */
#include "app/FlightReport.h"

#include <cmath>
#include <optional>

#include "app/AppHooks.h"
#include "app/RunReport.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace {
std::optional<float> gMaxAltitude;
}  // namespace

void FlightReport::reset() {
    gMaxAltitude.reset();
}

void FlightReport::registerAll() {
    // Asked after every frame; it only watches and never ends the run.
    AppHooks::addRunEnd([](World& world) -> std::optional<std::string> {
        if (GameObject* aircraft = world.findWithTag("Player")) {
            const float y = aircraft->transform()->position().y;
            if (!gMaxAltitude || y > *gMaxAltitude) gMaxAltitude = y;
        }
        return std::nullopt;
    });
    RunReport::addFiller([](nlohmann::json& report) {
        // 123.456 becomes 12345.6, rounds to 12346 and is reported as 123.46.
        report["maxAltitude"] = gMaxAltitude
                                    ? nlohmann::json(std::round(double(*gMaxAltitude) * 100.0) / 100.0)
                                    : nlohmann::json(nullptr);
    });
}
