/*
 * Keeps a built-in feed and a non-owning pointer to an installed one, and current() picks between
 * them at each call; feeds that don't override the nearest-island pair share one stored position,
 * which therefore survives install().
 */
#include "world/WorldFeed.h"

namespace {
WorldFeed gBase;
WorldFeed* gInstalled = nullptr;
glm::vec3 gNearest{0.0f};
}  // namespace

const Level* WorldFeed::currentLevel() {
    return nullptr;
}

bool WorldFeed::startsAtSavedHome() {
    return true;
}

glm::vec3 WorldFeed::savedHomePosition() {
    return glm::vec3(0.0f);
}

glm::vec3 WorldFeed::nearestIslandPosition() {
    return gNearest;
}

void WorldFeed::setNearestIslandPosition(const glm::vec3& position) {
    gNearest = position;
}

std::optional<glm::vec3> WorldFeed::placeAmong(GameObject*) {
    return std::nullopt;
}

void WorldFeed::publishWeather(const std::string&) {}

WorldFeed& WorldFeed::current() {
    return gInstalled ? *gInstalled : gBase;
}

void WorldFeed::install(WorldFeed* feed) {
    gInstalled = feed;
}
