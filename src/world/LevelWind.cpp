/*
 * Each query advances the shared DayTimeModel wind, unless it is fixed.
 */
#include "world/LevelWind.h"

#include "world/DayTimeModel.h"

glm::vec3 LevelWind::windVector() {
    return DayTimeModel::instance().getWindVector(level_);
}
