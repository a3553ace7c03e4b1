/*
 * Builds the shared instance on first use and answers the wind query from a stored vector and the
 * time query from the clock; neither answer depends on the level passed in.
 */
#include "world/DayTimeModel.h"

#include <cstdio>
#include <memory>

#include "platform/datetime/Clock.h"

namespace {
std::unique_ptr<DayTimeModel>& slot() {
    static std::unique_ptr<DayTimeModel> instance;
    return instance;
}
}  // namespace

DayTimeModel& DayTimeModel::instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<DayTimeModel>();
    return *s;
}

// References taken from instance() end here; the next call builds a new object.
void DayTimeModel::resetForTests() {
    slot().reset();
}

glm::vec3 DayTimeModel::getWindVector(const Level* level) {
    return fixedWind_;
}

std::string DayTimeModel::getTimeString(const Level* level) {
    const DateTime now = Clock::now();
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d:%02d", now.hour(), now.minute());
    return buf;
}
