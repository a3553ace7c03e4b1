/*
 * Queues requests for the house ad, the leaderboard, the achievements and the review card, and
 * shows them one at a time in front of the UI camera. Each frame `update` handles the click first,
 * then either tries to start the next request or looks after the screen that is up. `showNext`
 * moves a request from `queue_` to `current_`, takes the pause and builds the card; `close` clears
 * all of that before it runs the request's callbacks. `showing_` can be true while `card_` is
 * empty, as after a scene change, and `build` is then tried again every frame.
 */
#include "content/services/ServiceScreensView.h"

#include <algorithm>
#include <cmath>

#include "content/pages/PageKit.h"
#include "flight/InputManager.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/TextMesh.h"
#include "progress/Vehicle.h"
#include "progress/Vehicles.h"
#include "services/LocalGameServices.h"
#include "services/PlayServiceUtilScript.h"
#include "services/ServicePause.h"

namespace {
constexpr const char* kCardName = "ServiceScreen";
constexpr const char* kBlockerName = "ServiceScreenBlocker";
// Metres in front of the UI camera: nearer than every page (pages stand 9 m in front of it).
constexpr float kCardDistance = 8.0f;
// Below this speed (m/s) an undamaged aircraft stands: a screen may show.
constexpr float kStandingSpeed = 1.0f;

// The pages stand on their own: what lies behind must not read through them.
const glm::vec4 kSolidPlate{0.05f, 0.08f, 0.14f, 1.0f};
const glm::vec4 kPageDim{0.01f, 0.02f, 0.05f, 0.94f};

const char* const kTips[] = {
    "Flaps down and a gentle pull: the heavy ones leave the runway sooner.",
    "Land into the wind: the ground speed is lower and the stop is shorter.",
    "Out of fuel in a contract? Glide: a light aircraft flies far without its engine.",
    "Buy a home on an island and your next free flight starts there.",
};

std::string dollars(int64_t money) {
    // "1 250 000$": groups of three for the eye.
    std::string digits = std::to_string(money < 0 ? -money : money);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A space goes in wherever a multiple of three digits is left: 1250000 gets one at i = 1
        // (six left) and at i = 4 (three left). The test on i keeps 250 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return (money < 0 ? "-" : "") + out + "$";
}

// The aircraft the house card shows next: the shop's aircraft the player does not own, in turn.
const Vehicle* nextUnownedAircraft() {
    // Counts calls for as long as the program runs, while the list is made afresh each time. A
    // card rebuilt after a scene change calls this again, so it can show another aircraft than
    // before.
    static int turn = 0;
    std::vector<const Vehicle*> unowned;
    for (const auto& v : Vehicles::instance().all())
        if (v->price > 0 && !v->isBought()) unowned.push_back(v.get());
    // Null makes `build` show a tip instead; leaving here also keeps the remainder below from
    // dividing by zero.
    if (unowned.empty()) return nullptr;
    return unowned[size_t(turn++) % unowned.size()];
}

void ratingRow(Transform* p, float y, const char* label, float value) {
    PageKit::text("RatingLabel", p, {-0.5f, y}, label, 0.032f, PageKit::kSoftText, TextAnchor::MiddleLeft);
    // Rounds to the nearest cell: 0.75 gives 7.5 and lights eight of the ten. The clamp keeps a
    // rating outside 0 to 1 at no cells or all ten.
    const int lit = int(std::lround(std::clamp(value, 0.0f, 1.0f) * 10.0f));
    for (int i = 0; i < 10; ++i) {
        GameObject* cell = PageKit::plate(
            "RatingCell", p, {-0.16f + 0.045f * float(i), y}, {0.036f, 0.03f},
            i < lit ? glm::vec4(1.0f, 0.80f, 0.30f, 0.95f) : glm::vec4(1.0f, 1.0f, 1.0f, 0.12f),
            glm::vec4(0.0f));
        // In front of the card's plate, which stands at the plates' depth.
        glm::vec3 at = cell->transform()->localPosition();
        at.z = PageKit::kControlZ;
        cell->transform()->setLocalPosition(at);
    }
}
}  // namespace

// Only the first copy goes live. A later one destroys its object with `live_` still false, so its
// `update` and `onDestroy` do nothing to the screen or pause of the first.
void ServiceScreensView::awake() {
    if (!firstObject) {
        GameObject::destroy(gameObject());
        return;
    }
    firstObject = false;
    live_ = true;
    GameObject::dontDestroyOnLoad(gameObject());
    ServiceScreens::install(this);
}

// Gives back the pause if a screen is still up, and uninstalls only itself, so another installed
// provider stays. Resetting `firstObject` lets a copy created afterwards go live.
void ServiceScreensView::onDestroy() {
    if (!live_) return;
    if (showing_) ServicePause::release();
    if (ServiceScreens::current() == this) ServiceScreens::install(nullptr);
    firstObject = true;
}

bool ServiceScreensView::aircraftFlies() {
    // Stopped time lets a screen show even over a fast aircraft; slowed time still counts as
    // running.
    if (Time::timeScale() == 0.0f) return false;
    GameObject* aircraft = GameObject::findWithTag("Player");
    // The tag alone does not make it a flight: a tagged aircraft on any other layer does not hold
    // a screen back.
    if (!aircraft || aircraft->layer() != Layers::id("Player")) return false;
    // Standing at a destination or a home (a contract done, a home bought) is no flight; a body-less
    // stand-in counts as flying, as nothing says it stands.
    const auto* body = aircraft->getComponent<Rigidbody>();
    // The length takes in vertical speed too, so a steep drop is a flight. At 0.5 m/s a screen may
    // show, at exactly 1 m/s it may not.
    return !body || glm::length(body->velocity()) >= kStandingSpeed;
}

// Only queues: no callback runs inside this call. `shown` runs after the card is built, `closed`
// after it has been taken down.
void ServiceScreensView::showHouseAd(std::function<void()> shown, std::function<void()> closed) {
    queue_.push_back({Kind::HouseAd, std::move(shown), std::move(closed), {}});
}

void ServiceScreensView::showLeaderboard(std::function<void()> closed) {
    queue_.push_back({Kind::Leaderboard, {}, std::move(closed), {}});
}

void ServiceScreensView::showAchievements(std::function<void()> closed) {
    queue_.push_back({Kind::Achievements, {}, std::move(closed), {}});
}

void ServiceScreensView::showReviewCard(std::function<void(ReviewAnswer)> answered) {
    // Asked once at a time: a second win before the answer does not stack a second card.
    if (showing_ && current_.kind == Kind::Review) return;
    // A request dropped here or above never has its `answered` called; only the first caller gets
    // the answer.
    for (const Request& r : queue_)
        if (r.kind == Kind::Review) return;
    queue_.push_back({Kind::Review, {}, {}, std::move(answered)});
}

void ServiceScreensView::update() {
    if (!live_) return;
    // Comes before the `showing_` test, so a click that closes one screen lets the next waiting
    // one open in the same frame.
    handleClick();
    if (!showing_) {
        showNext();
        return;
    }
    // Called in every frame a screen is up, before the rebuild, so frames without a UI camera get
    // it as well.
    ServicePause::keep();
    // The scene went (a restart, the menu): the screen comes back in the new one.
    if (!card_) build();
    if (current_.kind == Kind::HouseAd) {
        // Unscaled, because the scaled clock does not advance while the game is paused. A rebuild
        // leaves this count alone, so the ad keeps only its remaining time in the new scene.
        shownSeconds_ += Time::unscaledDeltaTime();
        const float left = kHouseAdSeconds - shownSeconds_;
        if (left <= 0.0f) {
            close(std::nullopt);
            return;
        }
        // Rounded up, so 4.2 s left reads 5 and 0.3 s reads 1; 0 never appears, as the branch
        // above has closed the ad by then. The label is empty when no card could be built.
        if (TextMesh* t = countdown_.get()) t->text = "closes in " + std::to_string(int(std::ceil(left)));
    }
}

void ServiceScreensView::handleClick() {
    const std::string clicked = InputManager::clickedButton;
    if (clicked.empty()) return;
    if (showing_) {
        // A button name counts only for the kind of screen that draws it; any other name is
        // swallowed below without closing anything.
        const bool closes = (clicked == "CloseAdButton" && current_.kind == Kind::HouseAd) ||
                            (clicked == "CloseServicePageButton" &&
                             (current_.kind == Kind::Leaderboard || current_.kind == Kind::Achievements));
        if (closes)
            close(std::nullopt);
        else if (clicked == "ReviewYesButton" && current_.kind == Kind::Review)
            close(ReviewAnswer::Yes);
        else if (clicked == "ReviewNoButton" && current_.kind == Kind::Review)
            close(ReviewAnswer::No);
        // Whatever was pressed, the screen in front took it.
        InputManager::clickedButton.clear();
        return;
    }
    // Reached only with no screen up, so a page button cannot queue a second page from behind the
    // first. A click the services do not take stays in place for other readers.
    if (PlayServiceUtilScript* services = PlayServiceUtilScript::instance())
        if (services->onClick(clicked)) InputManager::clickedButton.clear();
}

void ServiceScreensView::showNext() {
    // All three tests come before the request leaves the queue, so one that cannot show yet keeps
    // its place and is tried again next frame.
    if (queue_.empty() || aircraftFlies() || !GameObject::find("UICamera")) return;
    current_ = std::move(queue_.front());
    queue_.pop_front();
    // Set before the callback below, so `busy` stays true from the request's queuing until
    // `close`.
    showing_ = true;
    shownSeconds_ = 0.0f;
    ServicePause::hold();
    build();
    // Runs once per request: the rebuild in `update` calls `build` directly and does not report
    // the screen as shown again.
    if (current_.shown) current_.shown();
}

// An empty answer stands for a close button or the ad's timeout; only the review buttons pass a
// value.
void ServiceScreensView::close(std::optional<ReviewAnswer> answer) {
    if (GameObject* card = card_.get()) GameObject::destroy(card);
    card_ = nullptr;
    countdown_ = nullptr;
    // The request is moved out and the state cleared before any callback runs, so a callback may
    // queue another screen and finds this one already gone and its pause released.
    Request done = std::move(current_);
    // A moved-from `std::function` holds an unspecified value, so the fields are reset explicitly.
    current_ = {};
    showing_ = false;
    ServicePause::release();
    if (done.closed) done.closed();
    if (done.answered && answer) done.answered(*answer);
}

void ServiceScreensView::build() {
    GameObject* camera = GameObject::find("UICamera");
    // Leaves `card_` empty, which makes `update` try again next frame.
    if (!camera) return;
    GameObject* root = GameObject::create(kCardName);
    // Built inactive and shown at the end, so the screen-wide parts lay out for this screen.
    root->setActive(false);
    // Read once and offset along the world's z axis: the card does not follow a camera that moves
    // later. It is not a child of the camera either, and it goes with its scene.
    const glm::vec3 at = camera->transform()->position() + glm::vec3(0.0f, 0.0f, kCardDistance);
    root->transform()->setPosition(at);
    Transform* p = root->transform();
    card_ = root;

    // Covers the whole screen and takes every touch: nothing behind the screen can be pressed.
    GameObject* blocker = GameObject::create(kBlockerName, p);
    // 8 + 0.95 = 8.95 m from the camera, so still in front of the pages at 9 m. The card's own
    // buttons have to stand nearer than this to get their touches.
    blocker->transform()->setLocalPosition({0.0f, 0.0f, 0.95f});
    blocker->addComponent<BoxCollider>(glm::vec3(40.0f, 2.0f, 0.05f));

    // `handleClick` compares the button names given in these cases, so a name has to change in
    // both places.
    switch (current_.kind) {
        case Kind::HouseAd: {
            PageKit::dim(p, glm::vec4(0.02f, 0.04f, 0.09f, 0.94f));
            PageKit::plate("Card", p, {0.0f, 0.0f}, {1.24f, 0.78f}, kSolidPlate);
            PageKit::text("Tag", p, {-0.58f, 0.33f}, "AEROLARK HANGAR", 0.03f, PageKit::kGold,
                          TextAnchor::MiddleLeft);
            PageKit::button("CloseAdButton", p, {0.55f, 0.33f}, {0.1f, 0.07f}, "X", PageKit::Style::Normal,
                            0.04f);
            if (const Vehicle* v = nextUnownedAircraft()) {
                PageKit::text("Title", p, {0.0f, 0.22f}, v->name, 0.085f);
                PageKit::text("Price", p, {0.0f, 0.12f}, "in the shop for " + dollars(v->price), 0.042f,
                              PageKit::kGold);
                ratingRow(p, 0.03f, "ENGINE", v->engine);
                ratingRow(p, -0.03f, "SPEED", v->speed);
                ratingRow(p, -0.09f, "BRAKES", v->brakes);
                ratingRow(p, -0.15f, "CONTROLS", v->controls);
                PageKit::text("Pitch", p, {0.0f, -0.25f},
                              "Earn it in missions and contracts, then fly it anywhere.", 0.032f,
                              PageKit::kSoftText);
            } else {
                // Wraps around: after the fourth tip the first comes again. It advances on every
                // build, also a rebuild.
                static int tip = 0;
                PageKit::text("Title", p, {0.0f, 0.2f}, "PILOT'S TIP", 0.075f);
                TextMesh* t = PageKit::text("Tip", p, {0.0f, -0.02f},
                                            kTips[size_t(tip++) % (sizeof kTips / sizeof kTips[0])], 0.04f,
                                            PageKit::kSoftText);
                t->lineSpacing = 1.2f;
            }
            // Starts empty; `update` writes the seconds from the next frame on.
            countdown_ = PageKit::text("Countdown", p, {0.0f, -0.34f}, "", 0.03f, PageKit::kSoftText);
            break;
        }
        case Kind::Leaderboard: {
            PageKit::dim(p, kPageDim);
            PageKit::text("Title", p, {0.0f, 0.34f}, "LEADERBOARD", 0.075f);
            PageKit::text("Subtitle", p, {0.0f, 0.27f}, "Your best money totals", 0.035f, PageKit::kSoftText);
            PageKit::plate("Plate", p, {0.0f, -0.01f}, {1.0f, 0.46f}, kSolidPlate);
            const auto entries = LocalGameServices::leaderboard();
            if (entries.empty())
                PageKit::text("Empty", p, {0.0f, 0.0f},
                              "No totals yet: earn money in missions and contracts.", 0.036f,
                              PageKit::kSoftText);
            for (size_t i = 0; i < entries.size(); ++i) {
                // One column in the middle until it holds more than five.
                const float x = entries.size() <= 5 ? 0.0f : i < 5 ? -0.25f : 0.25f;
                // Rows start over after five: with eight entries, i = 7 stands in the right column
                // at 0.17 - 0.085 * 2 = 0. The grid holds ten; i = 10 would land on i = 5.
                const float y = 0.17f - 0.085f * float(i % 5);
                // Entries are drawn in the order they come, so the ranks and the gold first line
                // rely on a list already sorted best first.
                const glm::vec4 color = i == 0 ? PageKit::kGold : PageKit::kText;
                PageKit::text("Rank", p, {x - 0.21f, y}, std::to_string(i + 1) + ".", 0.036f, color,
                              TextAnchor::MiddleLeft);
                PageKit::text("Score", p, {x + 0.2f, y + 0.012f}, dollars(entries[i].score), 0.038f, color,
                              TextAnchor::MiddleRight);
                PageKit::text("Date", p, {x + 0.2f, y - 0.028f}, entries[i].date, 0.024f, PageKit::kSoftText,
                              TextAnchor::MiddleRight);
            }
            PageKit::button("CloseServicePageButton", p, {0.0f, -0.34f}, {0.34f, 0.11f}, "CLOSE",
                            PageKit::Style::Primary);
            break;
        }
        case Kind::Achievements: {
            PageKit::dim(p, kPageDim);
            PageKit::text("Title", p, {0.0f, 0.34f}, "ACHIEVEMENTS", 0.075f);
            PageKit::text("Subtitle", p, {0.0f, 0.27f}, "One for every aircraft you buy", 0.035f,
                          PageKit::kSoftText);
            PageKit::plate("Plate", p, {0.0f, 0.0f}, {1.24f, 0.5f}, kSolidPlate);
            // Counts drawn rows rather than aircraft, so one without an achievement leaves no gap.
            int row = 0;
            for (const auto& v : Vehicles::instance().all()) {
                if (v->achievementName.empty()) continue;
                // Two columns of six: row 8 stands on the right at 0.18 - 0.07 * 2 = 0.04. A
                // thirteenth row would cover the seventh.
                const float x = row < 6 ? -0.3f : 0.3f;
                const float y = 0.18f - 0.07f * float(row % 6);
                const auto date = LocalGameServices::achievementDate(v->achievementName);
                PageKit::text("Aircraft", p, {x - 0.26f, y}, v->name, 0.034f,
                              date ? PageKit::kGold : PageKit::kSoftText, TextAnchor::MiddleLeft);
                // An aircraft the player has without buying it (the free ones) earns nothing but is theirs.
                const std::string state = date ? *date : v->isBought() ? "yours" : "to buy";
                PageKit::text("State", p, {x + 0.26f, y}, state, 0.026f,
                              date ? PageKit::kText : glm::vec4(1.0f, 1.0f, 1.0f, 0.45f),
                              TextAnchor::MiddleRight);
                ++row;
            }
            PageKit::button("CloseServicePageButton", p, {0.0f, -0.34f}, {0.34f, 0.11f}, "CLOSE",
                            PageKit::Style::Primary);
            break;
        }
        case Kind::Review: {
            // Thinner than the other dims (0.6 against 0.94), so the page behind stays visible
            // around the card.
            PageKit::dim(p, glm::vec4(0.01f, 0.02f, 0.05f, 0.6f));
            PageKit::plate("Card", p, {0.0f, 0.0f}, {0.8f, 0.42f}, kSolidPlate);
            PageKit::text("Title", p, {0.0f, 0.12f}, "Enjoying Aerolark?", 0.06f);
            PageKit::text("Text", p, {0.0f, 0.04f}, "A rating helps other pilots find the game.", 0.032f,
                          PageKit::kSoftText);
            // This card has neither a close button nor a timer: only one of the two answers closes
            // it.
            PageKit::button("ReviewNoButton", p, {-0.17f, -0.1f}, {0.3f, 0.11f}, "NOT REALLY");
            PageKit::button("ReviewYesButton", p, {0.17f, -0.1f}, {0.3f, 0.11f}, "YES!",
                            PageKit::Style::Primary);
            break;
        }
    }
    // Done after all parts exist, so the layer reaches each of them, the blocker included.
    root->setLayerRecursively(Layers::id("UI"));
    root->setActive(true);
}
