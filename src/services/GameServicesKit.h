#pragma once
// The game-services and store-review kit behind `PlayServiceUtilScript` and `RateUsUtil`: sign-in, the
// leaderboard, achievements, their views and the review prompt. The desktop build's kit is local
// (`LocalGameServices`); a phone build puts the platform's kit here. Completions and the status event
// arrive on the main thread, at once or on a later frame.
#include <cstdint>
#include <functional>
#include <string>

class GameServicesKit {
  public:
    enum class AuthStatus { Unauthenticated, Authenticated };
    // The status event: an error text (empty: none), the status and the local player's text.
    struct AuthEvent {
        std::string error;
        AuthStatus status = AuthStatus::Unauthenticated;
        std::string localPlayer;
    };
    using AuthListener = std::function<void(const AuthEvent&)>;
    // An error text, empty on success.
    using Completion = std::function<void(const std::string& error)>;

    virtual ~GameServicesKit() = default;
    virtual bool isAvailable() = 0;
    virtual void requestAuthentication() = 0;
    virtual bool isAuthenticated() = 0;
    virtual std::string localPlayer() = 0;
    // One listener at a time; an empty function unsubscribes.
    virtual void setAuthListener(AuthListener listener) = 0;
    // The all-time view of one leaderboard; `closed` runs when the player leaves it.
    virtual void showLeaderboard(const std::string& leaderboardId, std::function<void()> closed) = 0;
    virtual void showAchievements(std::function<void()> closed) = 0;
    virtual void reportAchievement(const std::string& achievementId, double percent, Completion done) = 0;
    virtual void reportScore(const std::string& leaderboardId, int64_t score, Completion done) = 0;
    virtual void requestReview() = 0;
};
