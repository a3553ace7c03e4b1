#pragma once
// The game's front to the game services: sign-in, the money leaderboard, one achievement per aircraft
// bought and the views of both. One instance lives across scene loads. A score or achievement that
// arrives while signed out waits in a single slot (a newer one replaces it) and is sent after the next
// successful sign-in, also when that sign-in is reported later by the kit's status event. A failed
// sign-in stores "connection_refused", which stops automatic sign-ins until the player presses
// "Leaderboard" or "Achievements".
#include <string>

#include "platform/Component.h"
#include "services/GameServicesKit.h"

class PlayServiceUtilScript : public Component {
  public:
    static constexpr const char* LEADERBOARD_NAME = "leaderboard_aerolark_leaderboard";
    static constexpr const char* LEADERBOARD_ID = "leaderboard_aerolark_leaderboard";

    PlayServiceUtilScript();

    static PlayServiceUtilScript* instance() { return instance_; }
    static bool isConnected() { return _isConnected; }
    static const std::string& localPlayer() { return localPlayer_; }

    // Unlocks an achievement (100 percent); waits for a sign-in when signed out.
    static void reportAchievement(const std::string& achievementId);
    // Submits a score to the leaderboard; waits for a sign-in when signed out.
    static void submitScore(int score, const std::string& leaderboardname);

    void connect();
    void connect(const std::string& action);
    // Carries out the waiting action and empties the slot.
    void connected();
    void showLeaderBoard();
    void showAchievementsUI();
    void DisplayDefaultAchievements();
    void ReportLeaderBoard(const std::string& leaderboardId, int64_t score);

    // The frame's clicked button: "Leaderboard" and "Achievements" are this component's; true when it
    // took the click (the caller then clears it).
    bool onClick(const std::string& buttonName);

    static bool connectionRefusedByUser();
    static void setConnectionRefusedByUser(bool refused);

    // The waiting action, for tests and the log.
    std::string afterConnectActionName;
    std::string currentAchievementIdToUnlock;
    std::string currentLeaderboardNameToSubmitScore;
    int currentLeaderboardScoreToSubmit = 0;

    static void resetForTests();

  protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void OnAuthStatusChange(const GameServicesKit::AuthEvent& event);
    void clicked(const std::string& showMethod);

    static inline bool _isConnected = false;
    static inline std::string localPlayer_;
    static inline bool firstObject = true;
    static inline PlayServiceUtilScript* instance_ = nullptr;
    bool live_ = false;  // the instance that stays (later copies remove themselves)
};
