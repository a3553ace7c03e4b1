#pragma once
// The desktop game services, kept on this machine: the sign-in succeeds for the local profile, the
// leaderboard holds the player's best money totals with their dates (the best of each day, the ten best
// days), each reported achievement is unlocked with its date, and the views and the review card are
// screens of the game (`ServiceScreens`). Everything is in the store, so it outlives the run; the review
// card's answer is stored, and once answered it is not asked again.
#include <optional>
#include <string>
#include <vector>

#include "services/GameServicesKit.h"

class LocalGameServices : public GameServicesKit {
  public:
    static constexpr size_t kLeaderboardSize = 10;
    static constexpr const char* kLocalPlayer = "Local pilot";

    struct Entry {
        int64_t score = 0;
        std::string date;  // "2027-01-02"
    };

    bool isAvailable() override { return true; }
    void requestAuthentication() override;
    bool isAuthenticated() override { return authenticated_; }
    std::string localPlayer() override { return authenticated_ ? kLocalPlayer : ""; }
    void setAuthListener(AuthListener listener) override { listener_ = std::move(listener); }
    void showLeaderboard(const std::string& leaderboardId, std::function<void()> closed) override;
    void showAchievements(std::function<void()> closed) override;
    void reportAchievement(const std::string& achievementId, double percent, Completion done) override;
    void reportScore(const std::string& leaderboardId, int64_t score, Completion done) override;
    void requestReview() override;

    // What the store holds, best first; a damaged list is set aside (under "local_leaderboard_damaged")
    // with a warning and reads as empty.
    static std::vector<Entry> leaderboard();
    // The date an achievement was unlocked, or none.
    static std::optional<std::string> achievementDate(const std::string& achievementId);
    // "yes", "no" or empty (not answered yet).
    static std::string reviewAnswer();

  private:
    bool authenticated_ = false;
    AuthListener listener_;
};
