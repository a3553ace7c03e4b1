/*
 * Counts "checkpoint" events against the current level's target, rewrites the progress text after
 * each one and reports a win or a timeout to GameManager.
 */
#include "session/RandomCheckPointsType.h"

#include "progress/Level.h"
#include "session/CheckPointsType.h"
#include "session/GameManager.h"
#include "session/SessionSounds.h"

namespace {
// Read afresh on each call; without a level the target is 0, so the first checkpoint already wins.
int needed() {
    const Level* level = GameManager::instance().getCurrentLevel();
    return level ? level->neededCheckpointsCount : 0;
}
}  // namespace

void RandomCheckPointsType::gameStart() {
    GameManager::instance().checkPointInfo = "0/" + std::to_string(needed());
}

void RandomCheckPointsType::enterPositionEvent(const std::string& info) {
    if (info != "checkpoint") return;
    SessionSounds::current().playSound(SessionSounds::checkPointSound);
    passedCheckpointsCount += 1;
    GameManager::instance().checkPointInfo =
        std::to_string(passedCheckpointsCount) + "/" + std::to_string(needed());
    // Comes after the count and the text are updated, so a win at the fifth of five leaves "5/5"
    // on display.
    checkWin();
}

void RandomCheckPointsType::checkWin() {
    if (passedCheckpointsCount >= needed()) GameManager::instance().doWinAction();
}

void RandomCheckPointsType::timerFinished() {
    GameManager::instance().doDeathAction(GameManager::DeathReason::TIME);
}

int RandomCheckPointsType::calculateLevelStars() {
    const Level* level = GameManager::instance().getCurrentLevel();
    // Without a level the good finish time passed on is 0.
    return CheckPointsType::countDownStars(GameManager::instance().timerTime,
                                           level ? level->goodFinishTime : 0.0f);
}

int RandomCheckPointsType::totalCount() const {
    return needed();
}
