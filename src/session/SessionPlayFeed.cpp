/*
 * Answers the flight display's questions about the play by reading the game manager, the training
 * catalogue and the day clock at the moment of asking. It keeps no copy, so answers follow a
 * change of mode or level at once. Installing hands the single instance to the flight side.
 */
#include "session/SessionPlayFeed.h"

#include "progress/Level.h"
#include "progress/TrainingLevels.h"
#include "session/GameManager.h"
#include "world/DayTimeModel.h"

PlayFeed::Rows SessionPlayFeed::rows() {
    using Mode = GameManager::GameMode;
    switch (GameManager::instance().gameMode) {
        case Mode::Training:
        case Mode::Mission:
            return Rows::Level;
        case Mode::Job:
            return Rows::Job;
        case Mode::Free:
            return Rows::FreeFlight;
        case Mode::Try:
            return Rows::TestDrive;
        case Mode::LowFuel:
            // Low fuel has no rows of its own; the caller is told to leave them unchanged.
            break;
    }
    return Rows::Unchanged;
}

std::optional<std::string> SessionPlayFeed::missionName() {
    GameManager& game = GameManager::instance();
    if (game.gameMode != GameManager::GameMode::Mission) return std::nullopt;
    if (const Level* level = game.getCurrentLevel()) return level->name;
    return std::nullopt;
}

bool SessionPlayFeed::landingLesson() {
    // The mode is tested too, because the group alone does not tell whether a lesson is being
    // played.
    return GameManager::instance().gameMode == GameManager::GameMode::Training &&
           TrainingLevels::instance().getGroup() == "LANDING";
}

std::string SessionPlayFeed::checkPointInfo() {
    return GameManager::instance().checkPointInfo;
}

std::string SessionPlayFeed::jobDestination() {
    return GameManager::instance().currentJob.destination;
}

glm::vec3 SessionPlayFeed::jobDestinationPosition() {
    return GameManager::instance().jobDestinationPosition;
}

std::string SessionPlayFeed::timeString() {
    return DayTimeModel::instance().getTimeString(nullptr);
}

bool SessionPlayFeed::playFinished() {
    return GameManager::instance().isGameFinished;
}

SessionPlayFeed& SessionPlayFeed::instance() {
    // A function-local static, so the pointer given to PlayFeed::install stays valid until the
    // program exits.
    static SessionPlayFeed feed;
    return feed;
}

SessionPlayFeed& SessionPlayFeed::install() {
    PlayFeed::install(&instance());
    return instance();
}
