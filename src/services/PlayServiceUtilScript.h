#pragma once
// The game's front to the game services (leaderboard and achievements). Until the services are wired
// in, each report is written to the log, so every caller is already in place.
#include <string>

class PlayServiceUtilScript {
  public:
    // The only leaderboard: the player's money total.
    static constexpr const char* LEADERBOARD_NAME = "leaderboard_aerolark_leaderboard";
    static constexpr const char* LEADERBOARD_ID = "leaderboard_aerolark_leaderboard";

    // Unlocks an achievement (reported at 100 percent).
    static void reportAchievement(const std::string& achievementId);
    // Submits a score to a leaderboard.
    static void submitScore(int score, const std::string& leaderboardName);
};
