/*
 * Answers the world's questions from live session state. It adds no stored data: calls go straight
 * to GameManager, PlayerModel or the cockpit panel, or search the object passed in.
 */
#include "session/SessionWorldFeed.h"

#include "flight/PilotPanelScript.h"
#include "platform/GameObject.h"
#include "progress/PlayerModel.h"
#include "session/GameManager.h"
#include "session/HomePosition.h"
#include "session/JobPosition.h"

const Level* SessionWorldFeed::currentLevel() {
    return GameManager::instance().getCurrentLevel();
}

bool SessionWorldFeed::startsAtSavedHome() {
    using Mode = GameManager::GameMode;
    const Mode mode = GameManager::instance().gameMode;
    return mode == Mode::Free || mode == Mode::Job || mode == Mode::LowFuel;
}

glm::vec3 SessionWorldFeed::savedHomePosition() {
    // ObjectLoader treats a zero vector as no saved home and then looks for a start marker.
    return PlayerModel::instance().getSavedPosition();
}

glm::vec3 SessionWorldFeed::nearestIslandPosition() {
    return GameManager::instance().nearestIslandPosition;
}

void SessionWorldFeed::setNearestIslandPosition(const glm::vec3& position) {
    // Zero stands for no island in range; ObjectLoader writes it when the aircraft leaves the
    // recorded one.
    GameManager::instance().nearestIslandPosition = position;
}

std::optional<glm::vec3> SessionWorldFeed::placeAmong(GameObject* object) {
    if (!object) return std::nullopt;
    // A job position wins over a home; with neither, ObjectLoader uses its own transform plus
    // distanceFromCenter.
    if (auto* job = object->getComponentInChildren<JobPosition>()) return job->transform()->position();
    if (auto* home = object->getComponentInChildren<HomePosition>()) return home->transform()->position();
    return std::nullopt;
}

void SessionWorldFeed::publishWeather(const std::string& windName) {
    PilotPanelScript::weatherText = windName;
}

SessionWorldFeed& SessionWorldFeed::instance() {
    static SessionWorldFeed feed;
    return feed;
}

SessionWorldFeed& SessionWorldFeed::install() {
    WorldFeed::install(&instance());
    return instance();
}
