/*
 * Builds the win page with everything either kind of level may need and hands the parts that
 * change to scripts through pointers. Mission and training contents share one place on the page,
 * each in its own container. Stars and shields are drawn as earned, with an opaque cover in front
 * of each for WinMenuScript to take away. The landing card at the foot has a script of its own.
 */
#include "content/pages/WinMenuView.h"

#include "content/pages/PageKit.h"
#include "content/toolkit/Canvas.h"
#include "content/toolkit/Icons.h"
#include "flight/LandingCardScript.h"
#include "flight/LandingLog.h"
#include "menus/GameMenuController.h"
#include "menus/WinMenuScript.h"
#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

namespace {
constexpr int kIconPixels = 128;
const glm::vec4 kCoverFill{0.10f, 0.12f, 0.18f, 1.0f};
const glm::vec4 kCoverEdge{0.62f, 0.66f, 0.74f, 1.0f};

// An unearned star: opaque, a little larger than the gold star, so nothing of the gold shows through.
std::shared_ptr<Image> starCover() {
    // Each call draws a new image, so no two covers share one. Lengths are fractions of the side:
    // at 128 pixels the outer radius is 62.7.
    auto img = std::make_shared<Image>(kIconPixels, kIconPixels);
    Canvas c(*img);
    const float s = float(kIconPixels);
    const auto pts = Canvas::starPoints({s * 0.5f, s * 0.53f}, s * 0.49f, s * 0.215f);
    c.fillPolygon(pts, kCoverFill);
    c.strokePolygon(pts, s * 0.04f, kCoverEdge);
    return img;
}

// A lesson not passed: an opaque grey shield over the green one.
std::shared_ptr<Image> shieldCover() {
    auto img = std::make_shared<Image>(kIconPixels, kIconPixels);
    Canvas c(*img);
    const float s = float(kIconPixels);
    // With y running down, the flat top spans 14 to 114 pixels of 128 and the tip lies at (64,
    // 121.6).
    const std::vector<glm::vec2> pts = {{0.11f * s, 0.07f * s},
                                        {0.89f * s, 0.07f * s},
                                        {0.89f * s, 0.5f * s},
                                        {0.5f * s, 0.95f * s},
                                        {0.11f * s, 0.5f * s}};
    c.fillPolygon(pts, kCoverFill);
    c.strokePolygon(pts, s * 0.04f, kCoverEdge);
    return img;
}
// Under the buttons: the landing that won a landing level, its score, the aircraft's best and the tip.
void buildLanding(Transform* p) {
    GameObject* holder = GameObject::create("Landing", p);
    GameObject* block = GameObject::create("LandingCard", holder->transform());
    Transform* b = block->transform();
    PageKit::plate("Plate", b, {0.0f, -0.398f}, {1.12f, 0.15f});
    // The script sits on the holder and gets the block as its panel, so the block can be hidden
    // while the script's own object stays active.
    auto* card = holder->addComponent<LandingCardScript>();
    card->onPage = true;
    // The count is taken as the page is built, not when it is shown, so it covers only landings
    // logged up to then.
    card->landingsBefore = LandingLog::count();
    card->panel = block;
    card->title =
        PageKit::text("Title", b, {-0.53f, -0.352f}, "", 0.036f, PageKit::kGold, TextAnchor::MiddleLeft);
    card->best =
        PageKit::text("Best", b, {0.53f, -0.352f}, "", 0.028f, PageKit::kSoftText, TextAnchor::MiddleRight);
    // Anchored at its top edge, so a tip of several lines grows down, away from the title row.
    card->tip = PageKit::text("Tip", b, {0.0f, -0.375f}, "", 0.029f, PageKit::kText, TextAnchor::UpperCenter);
    card->tipWidth = 74;
}
}  // namespace

void WinMenuView::build(Transform* parent, GameMenuController& c) {
    GameObject* page = PageKit::page("WinMenu", parent);
    Transform* p = page->transform();
    PageKit::dim(p, glm::vec4(0.01f, 0.03f, 0.06f, 0.55f));
    PageKit::text("Title", p, {0.0f, 0.30f}, "COMPLETED!", 0.09f, PageKit::kGold);
    // The script's pointers are filled in step by step below, so nothing in it may rely on them
    // before build returns.
    auto* win = page->addComponent<WinMenuScript>();
    win->description = PageKit::text("Description", p, {0.0f, 0.215f}, "", 0.042f);
    PageKit::plate("Plate", p, {0.0f, 0.02f}, {1.12f, 0.3f});

    // Mission: stars in the middle, the reward on the left, the rank on the right.
    GameObject* mission = GameObject::create("MissionContainer", p);
    Transform* m = mission->transform();
    // x runs -0.15, 0, 0.15, with the middle star larger and 0.02 higher. Covers are pushed left
    // to right, so missionStars[i] covers star i.
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 at{-0.15f + 0.15f * float(i), 0.035f + (i == 1 ? 0.02f : 0.0f)};
        const float size = i == 1 ? 0.16f : 0.13f;
        PageKit::sprite("Star", m, {at.x, at.y, PageKit::kControlZ}, {size, size},
                        Icons::star(true, kIconPixels));
        win->missionStars.push_back(PageKit::sprite("StarCover", m, {at.x, at.y, PageKit::kControlZ - 0.05f},
                                                    {size * 1.04f, size * 1.04f}, starCover()));
    }
    PageKit::text("RewardLabel", m, {-0.41f, 0.065f}, "REWARD", 0.03f, PageKit::kSoftText);
    win->missionReward = PageKit::text("Reward", m, {-0.41f, 0.0f}, "0$", 0.05f, PageKit::kGold);
    PageKit::text("RankLabel", m, {0.41f, -0.085f}, "RANK", 0.03f, PageKit::kSoftText);
    GameObject* badge = PageKit::sprite("Rank", m, {0.41f, 0.03f, PageKit::kControlZ}, {0.15f, 0.15f},
                                        Icons::rankBadge(0, kIconPixels));
    win->rank = badge->getComponent<MeshRenderer>();
    // The index in rankIcons is the rank, 0 to 4, so the order must hold.
    for (int r = 0; r <= 4; ++r) win->rankIcons.push_back(Icons::rankBadge(r, kIconPixels));
    // Neither container is switched off here, though their contents overlap on the plate; the
    // script gets both so that it can show one.
    win->missioinContainer = mission;

    // Training: the group and its four lessons.
    GameObject* training = GameObject::create("TrainingContainer", p);
    Transform* t = training->transform();
    win->trainingType = PageKit::text("Group", t, {0.0f, 0.115f}, "", 0.042f, PageKit::kSoftText);
    // x runs -0.27, -0.09, 0.09, 0.27. Labels count from 1 but trainingShields from 0, so lesson 3
    // has cover 2.
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 at{-0.27f + 0.18f * float(i), -0.005f};
        PageKit::sprite("Shield", t, {at.x, at.y, PageKit::kControlZ}, {0.13f, 0.13f},
                        Icons::shield(true, kIconPixels));
        win->trainingShields.push_back(PageKit::sprite(
            "ShieldCover", t, {at.x, at.y, PageKit::kControlZ - 0.05f}, {0.135f, 0.135f}, shieldCover()));
        PageKit::text("Lesson", t, {at.x, at.y - 0.095f}, std::to_string(i + 1), 0.03f, PageKit::kSoftText);
    }
    win->trainingContainer = training;

    PageKit::button("RestartButton", p, {-0.37f, -0.24f}, {0.3f, 0.13f}, "RESTART");
    PageKit::button("MenuButton", p, {0.0f, -0.24f}, {0.3f, 0.13f}, "MENU");
    // Of the three buttons only NEXT goes to the script, as it alone may be missing.
    win->nextButton = PageKit::button("NextButton", p, {0.37f, -0.24f}, {0.3f, 0.13f}, "NEXT",
                                      PageKit::Style::Primary, 0.055f);
    buildLanding(p);
    c.pages.winMenu = page;
}
