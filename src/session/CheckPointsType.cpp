/*
 * Wins the level once as many checkpoints are passed as were registered. Each registration or pass
 * raises a counter and rewrites the "passed/total" text in GameManager, and a pass then tests for
 * the win. Registrations must come before the passes, or an early pass could already satisfy the
 * test.
 */
#include "session/CheckPointsType.h"

#include "progress/Level.h"
#include "session/GameManager.h"
#include "session/SessionSounds.h"

void CheckPointsType::registerCheckpoint() {
    registeredCheckpointsCount += 1;
    GameManager::instance().checkPointInfo =
        std::to_string(passedCheckpointsCount) + "/" + std::to_string(registeredCheckpointsCount);
}

void CheckPointsType::enterPositionEvent(const std::string& info) {
    if (info != "checkpoint") return;
    SessionSounds::current().playSound(SessionSounds::checkPointSound);
    passedCheckpointsCount += 1;
    GameManager::instance().checkPointInfo =
        std::to_string(passedCheckpointsCount) + "/" + std::to_string(registeredCheckpointsCount);
    checkWin();
}

void CheckPointsType::checkWin() {
    if (passedCheckpointsCount >= registeredCheckpointsCount) GameManager::instance().doWinAction();
}

void CheckPointsType::timerFinished() {
    GameManager::instance().doDeathAction(GameManager::DeathReason::TIME);
}

int CheckPointsType::calculateLevelStars() {
    const Level* level = GameManager::instance().getCurrentLevel();
    return countDownStars(GameManager::instance().timerTime, level ? level->goodFinishTime : 0.0f);
}

int CheckPointsType::countDownStars(float t, float g) {
    // With g = 60, 60 seconds or more left give 3 stars, 48 up to 60 give 2, anything above 0
    // gives 1, and 0 gives none.
    if (t >= g) return 3;
    // 80 percent of g, written as the rule reads: g + g * (-20) / 100.
    const float twoStars = g + g * -20.0f / 100.0f;
    if (t >= twoStars) return 2;
    if (t > 0.0f) return 1;
    return 0;
}
