#pragma once
// The screens the desktop providers show inside the game: the house interstitial, the local
// leaderboard and achievements pages and the review card. The game's content draws them (an installed
// implementation); the services only ask. Each call's callback runs once, when the screen goes.
#include <functional>

class ServiceScreens {
  public:
    enum class ReviewAnswer { Yes, No };

    virtual ~ServiceScreens() = default;
    // `shown` runs when the card appears (it waits while the aircraft flies); `closed` when it goes.
    virtual void showHouseAd(std::function<void()> shown, std::function<void()> closed) = 0;
    virtual void showLeaderboard(std::function<void()> closed) = 0;
    virtual void showAchievements(std::function<void()> closed) = 0;
    virtual void showReviewCard(std::function<void(ReviewAnswer)> answered) = 0;
    // A screen is up or waiting.
    virtual bool busy() const = 0;

    // The installed screens, or nullptr (tests, tools without the game's content).
    static ServiceScreens* current();
    // Not owned; nullptr removes them.
    static void install(ServiceScreens* screens);
};
