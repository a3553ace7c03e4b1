/*
 * Wins on a "finish" event once the passed checkpoints have reached the registered ones; passing a
 * checkpoint only counts and rewrites the text in GameManager. countsDown() decides how timerTime
 * is read, as time left or time flown, and so which star rule applies.
 */
#include "session/FinalPositionType.h"

#include "progress/Level.h"
#include "session/CheckPointsType.h"
#include "session/GameManager.h"
#include "session/SessionSounds.h"

void FinalPositionType::registerCheckpoint() {
    registeredCheckpointsCount += 1;
    GameManager::instance().checkPointInfo =
        std::to_string(passedCheckpointsCount) + "/" + std::to_string(registeredCheckpointsCount);
}

void FinalPositionType::enterPositionEvent(const std::string& info) {
    if (info == "finish") {
        checkWin();
    } else if (info == "checkpoint") {
        SessionSounds::current().playSound(SessionSounds::checkPointSound);
        passedCheckpointsCount += 1;
        GameManager::instance().checkPointInfo =
            std::to_string(passedCheckpointsCount) + "/" + std::to_string(registeredCheckpointsCount);
    }
}

void FinalPositionType::checkWin() {
    // Without checkpoints 0 >= 0 holds, so the first "finish" wins.
    if (passedCheckpointsCount >= registeredCheckpointsCount) GameManager::instance().doWinAction();
}

void FinalPositionType::timerFinished() {
    const Level* level = GameManager::instance().getCurrentLevel();
    const float g = level ? level->goodFinishTime : 0.0f;
    // When counting up with a good time of 0, the estimate is 0 stars as soon as time has run;
    // without the test on g such a level would be lost at once.
    if (countsDown() || g != 0.0f) GameManager::instance().doDeathAction(GameManager::DeathReason::TIME);
}

int FinalPositionType::calculateLevelStars() {
    const Level* level = GameManager::instance().getCurrentLevel();
    const float g = level ? level->goodFinishTime : 0.0f;
    const float t = GameManager::instance().timerTime;
    return countsDown() ? CheckPointsType::countDownStars(t, g) : countUpStars(t, g);
}

int FinalPositionType::countUpStars(float t, float g) {
    if (t <= g) return 3;
    // With g = 100, up to 100 seconds give 3 stars, up to 140 give 2, up to 170 give 1, and more
    // give none.
    if (t <= g + g * 40.0f / 100.0f) return 2;
    if (t <= g + g * 70.0f / 100.0f) return 1;
    return 0;
}

bool FinalPositionType::countsDown() {
    const Level* level = GameManager::instance().getCurrentLevel();
    // Without a current level the answer is false, so the count-up rule applies.
    return level && level->gameTimeLimit > 0.0f;
}
