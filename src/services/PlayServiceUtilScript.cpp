/*
 * Writes achievement and score reports to the log, one line per call; callers get no result back.
 */
#include "services/PlayServiceUtilScript.h"

#include "platform/Log.h"

void PlayServiceUtilScript::reportAchievement(const std::string& achievementId) {
    Log::info("game services: achievement {}", achievementId);
}

void PlayServiceUtilScript::submitScore(int score, const std::string& leaderboardName) {
    Log::info("game services: score {} to {}", score, leaderboardName);
}
