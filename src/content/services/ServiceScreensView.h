#pragma once
// The desktop providers' screens, drawn in the flight display's style in front of every page of the
// scene's "UICamera": the house interstitial (an aircraft of the shop the player does not own yet, or a
// tip; "CloseAdButton", gone by itself after kHouseAdSeconds), the local "LEADERBOARD" and
// "ACHIEVEMENTS" pages ("CloseServicePageButton") and the review card "Enjoying Aerolark?"
// ("ReviewYesButton", "ReviewNoButton"). One screen at a time, the others wait in order; none shows
// while the aircraft flies (time running with an undamaged aircraft moving at 1 m/s or more): it waits
// for a page, a crash, a stop or another scene. While one shows the game is paused and muted
// (`ServicePause`), and a full-screen blocker takes every touch meant for what lies behind.
//
// The component also hands the frame's click to `PlayServiceUtilScript` ("Leaderboard",
// "Achievements").
// One instance lives across scene loads; a screen whose scene goes is built again in the next one.
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "services/ServiceScreens.h"

class GameObject;
class TextMesh;

class ServiceScreensView : public Component, public ServiceScreens {
  public:
    static constexpr float kHouseAdSeconds = 5.0f;  // real seconds

    enum class Kind { HouseAd, Leaderboard, Achievements, Review };

    // ServiceScreens
    void showHouseAd(std::function<void()> shown, std::function<void()> closed) override;
    void showLeaderboard(std::function<void()> closed) override;
    void showAchievements(std::function<void()> closed) override;
    void showReviewCard(std::function<void(ReviewAnswer)> answered) override;
    bool busy() const override { return showing_ || !queue_.empty(); }

    // The screen up now, if any (tests, the report).
    const Kind* shownKind() const { return showing_ ? &current_.kind : nullptr; }
    // The aircraft is on its way with time running: no screen may cover it now.
    static bool aircraftFlies();

  protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

  private:
    struct Request {
        Kind kind = Kind::HouseAd;
        std::function<void()> shown;
        std::function<void()> closed;
        std::function<void(ReviewAnswer)> answered;
    };

    void handleClick();
    void showNext();
    void build();
    void close(std::optional<ReviewAnswer> answer);

    bool live_ = false;
    std::deque<Request> queue_;
    Request current_;
    bool showing_ = false;
    float shownSeconds_ = 0.0f;
    Ref<GameObject> card_;
    Ref<TextMesh> countdown_;
    static inline bool firstObject = true;
};
