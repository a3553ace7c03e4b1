#include "world/DayTimeModel.h"

#include <memory>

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

void DayTimeModel::resetForTests() {
    slot().reset();
}

glm::vec3 DayTimeModel::getWindVector(const Level* level) {
    return fixedWind_;
}
