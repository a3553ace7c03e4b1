/*
 * Lays out the shop page and hands pointers to its changeable widgets to the ShopMenuScript on the
 * page. build first sets up the menu world's controller, then fills a List object with two
 * edge-anchored columns and the name row, then adds the hangar showcase beside that list and
 * registers the page with the main controller. Many texts are created empty and several widgets
 * share one spot, because this code places things and picks no state. A widget that has to change
 * at run time needs its pointer stored in the script here.
 */
#include "content/menupages/ShopMenuView.h"

#include "content/gameui/UiArt.h"
#include "content/menu/MenuScene.h"
#include "content/menupages/ShopIcons.h"
#include "content/menupages/ShowcaseView.h"
#include "content/pages/PageKit.h"
#include "content/toolkit/Icons.h"
#include "menus/MainMenuController.h"
#include "menus/MenuWorldController.h"
#include "menus/ShopMenuScript.h"
#include "menus/ShowcaseOpener.h"
#include "menus/ShowcasePageScript.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"

namespace {
constexpr int kLamps = 10;
constexpr float kLampSize = 0.026f;
constexpr float kLampStep = 0.033f;
constexpr float kColumnWidth = 0.42f;
// 0.03 + 0.21 = 0.24: a plate of kColumnWidth centred there keeps a margin of 0.03 to the screen
// edge, and the margin holds if the width changes.
constexpr float kColumnInset = 0.03f + kColumnWidth * 0.5f;  // a column's centre from its screen edge
const glm::vec4 kRatingLamp{1.0f, 0.72f, 0.22f, 0.97f};
const glm::vec4 kTimeLamp{0.45f, 0.75f, 1.0f, 0.95f};
const glm::vec4 kWindLamp{0.55f, 0.95f, 0.75f, 0.95f};

// The ratings: name above, a bar of lamps under it, the value's tenth on the right.
void buildRatings(Transform* column, ShopMenuScript& shop) {
    PageKit::plate("RatingsPlate", column, {0.0f, 0.175f}, {kColumnWidth, 0.36f});
    PageKit::text("Title", column, {0.0f, 0.325f}, "PERFORMANCE", 0.032f, PageKit::kGold);
    struct Row {
        const char* name;
        ProgressBarScript** bar;
    };
    // Each row holds the address of one of the script's pointer fields, so the loop below can
    // store the new bar straight into the script. Caption and field are paired here, so reordering
    // whole rows is harmless.
    const Row rows[] = {{"ENGINE", &shop.powerProgress},
                        {"SPEED", &shop.speedProgress},
                        {"BRAKES", &shop.brakeProgress},
                        {"CONTROLS", &shop.controlsProgress}};
    // Centres the lamps on the column: ten lamps have nine gaps, so the first centre lies at -0.5
    // * 0.033 * 9 = -0.1485 and the last at +0.1485.
    const float first = -0.5f * kLampStep * float(kLamps - 1);
    for (int i = 0; i < 4; ++i) {
        // Rows step down from 0.272 to 0.056 with the bar 0.031 under its name; the lowest bar, at
        // 0.025, still lies on the plate, which ends at -0.005.
        const float y = 0.272f - 0.072f * float(i);
        PageKit::text("Label", column, {first - kLampSize * 0.5f, y}, rows[i].name, 0.028f,
                      PageKit::kSoftText, TextAnchor::MiddleLeft);
        *rows[i].bar = PageKit::lampBar(column, rows[i].name, {first, y - 0.031f}, kRatingLamp, kLamps,
                                        kLampSize, kLampStep);
    }
}

void buildConditions(Transform* column, ShopMenuScript& shop) {
    // The plate reaches from -0.02 down to -0.225: a gap of 0.015 under the ratings plate, and
    // level at the bottom with the right column's plates.
    PageKit::plate("ConditionsPlate", column, {0.0f, -0.1225f}, {kColumnWidth, 0.205f});
    PageKit::text("Title", column, {0.0f, -0.05f}, "FREE FLIGHT TODAY", 0.026f, PageKit::kGold);
    const glm::vec3 skyAt{-0.15f, -0.135f, PageKit::kControlZ};
    // All three sky pictures sit on one spot at one size, so they cover each other unless just one
    // is left active; none is hidden here.
    shop.sunSelector = PageKit::sprite("Sun", column, skyAt, {0.075f, 0.075f}, Icons::sun(128));
    shop.cloudSelector = PageKit::sprite("Cloud", column, skyAt, {0.075f, 0.075f}, Icons::cloud(128));
    shop.moonSelector = PageKit::sprite("Moon", column, skyAt, {0.075f, 0.075f}, Icons::moon(128));
    // x0 is the common left edge of labels and bars. These lamps are 0.8 * kLampSize wide, so the
    // first centre lies half of that, 0.0104, further right, at -0.0796.
    const float x0 = -0.09f, first = x0 + kLampSize * 0.4f;
    PageKit::text("TimeLabel", column, {x0, -0.085f}, "TIME", 0.024f, PageKit::kSoftText,
                  TextAnchor::MiddleLeft);
    shop.timeText = PageKit::text("TimeText", column, {0.19f, -0.085f}, "", 0.028f, PageKit::kText,
                                  TextAnchor::MiddleRight);
    shop.timeProgressBar = PageKit::lampBar(column, "TimeBar", {first, -0.112f}, kTimeLamp, 8,
                                            kLampSize * 0.8f, kLampStep * 0.86f);
    PageKit::text("WindLabel", column, {x0, -0.15f}, "WIND", 0.024f, PageKit::kSoftText,
                  TextAnchor::MiddleLeft);
    shop.windText = PageKit::text("WindText", column, {0.19f, -0.15f}, "", 0.028f, PageKit::kText,
                                  TextAnchor::MiddleRight);
    shop.windProgressBar = PageKit::lampBar(column, "WindBar", {first, -0.177f}, kWindLamp, 8,
                                            kLampSize * 0.8f, kLampStep * 0.86f);
}

// Not owned: the price, BUY or the padlock button (with the time left of a time-locked aircraft) and
// the test flight.
void buildShopContainer(Transform* column, ShopMenuScript& shop) {
    // This box and the one from buildSelectorContainer fill the same area with the same plate, so
    // one of them has to be inactive. Anything for the unowned state must be parented to this box,
    // or it would stay on screen when the box is hidden.
    GameObject* box = GameObject::create("ShopContainer", column);
    Transform* b = box->transform();
    PageKit::plate("Plate", b, {0.0f, 0.065f}, {kColumnWidth, 0.58f});
    PageKit::text("PriceLabel", b, {0.0f, 0.315f}, "PRICE", 0.03f, PageKit::kSoftText);
    shop.planePrice = PageKit::text("Price", b, {0.0f, 0.255f}, "", 0.075f, PageKit::kGold);
    shop.lockIcon = PageKit::sprite("LockIcon", b, {0.0f, 0.18f, PageKit::kControlZ}, {0.055f, 0.055f},
                                    ShopIcons::padlock(96), glm::vec4(1.0f, 1.0f, 1.0f, 0.7f));
    shop.buyButton = PageKit::button(ShopMenuScript::kBuyButton, b, {0.0f, 0.075f}, {0.36f, 0.13f}, "BUY",
                                     PageKit::Style::Primary, 0.065f);
    // Same place and size as BUY, so only one of the two may be active. The label is empty because
    // the padlock and the word are placed separately, left and right of the button's centre.
    shop.lockButton = PageKit::button(ShopMenuScript::kLockButton, b, {0.0f, 0.075f}, {0.36f, 0.13f}, "");
    PageKit::iconOnButton(shop.lockButton, {-0.105f, 0.0f}, 0.075f, ShopIcons::padlock(96));
    PageKit::textOnButton(shop.lockButton, {0.03f, 0.0f}, "LOCKED", 0.05f, PageKit::kSoftText);
    // The timer's caption and value get a parent of their own, so one switch hides both.
    shop.lockTimerPanel = GameObject::create("LockTimerPanel", b);
    PageKit::text("UnlocksIn", shop.lockTimerPanel->transform(), {0.0f, -0.02f}, "UNLOCKS IN", 0.028f,
                  PageKit::kSoftText);
    shop.lockTimerText = PageKit::text("LockTimer", shop.lockTimerPanel->transform(), {0.0f, -0.065f}, "",
                                       0.05f, PageKit::kText);
    // Lies at -0.045, between the timer's lines at -0.02 and -0.065, so the texts would run into
    // each other if both were shown.
    shop.shortOfMoneyText = PageKit::text("ShortOfMoney", b, {0.0f, -0.045f}, "", 0.028f, PageKit::kSoftText);
    PageKit::button(ShopMenuScript::kFreeModeButton, b, {0.0f, -0.165f}, {0.36f, 0.09f}, "TEST FLIGHT",
                    PageKit::Style::Normal, 0.04f);
    shop.shopContainer = box;
}

// Owned: the tick and FLY.
void buildSelectorContainer(Transform* column, ShopMenuScript& shop) {
    // The script gets the box alone: everything inside is fixed, so showing or hiding the box is
    // all this state needs.
    GameObject* box = GameObject::create("SelectorContainer", column);
    Transform* b = box->transform();
    PageKit::plate("Plate", b, {0.0f, 0.065f}, {kColumnWidth, 0.58f});
    PageKit::sprite("Owned", b, {-0.11f, 0.24f, PageKit::kControlZ}, {0.075f, 0.075f}, ShopIcons::tick(96));
    PageKit::text("OwnedText", b, {0.03f, 0.24f}, "OWNED", 0.05f, PageKit::kText);
    PageKit::text("Note", b, {0.0f, 0.165f}, "Ready in your hangar", 0.028f, PageKit::kSoftText);
    PageKit::button(ShopMenuScript::kFlyButton, b, {0.0f, -0.06f}, {0.36f, 0.18f}, "FLY",
                    PageKit::Style::Primary, 0.075f);
    shop.selectorContainer = box;
}

// The menu world's controller on "MenuWorld": the turntable's models and the two cameras.
void setUpMenuWorld() {
    // Without a MenuWorld object no controller is added at all; a missing turntable, holder or
    // camera object just leaves that field as the controller was created.
    GameObject* world = GameObject::find("MenuWorld");
    GameObject* turntable = GameObject::find(MenuScene::kTurntable);
    if (!world) return;
    auto* controller = world->addComponent<MenuWorldController>();
    // The children are listed once, in child order, so a model put on the turntable after this
    // call would be missing from planeList.
    if (turntable)
        for (int i = 0; i < turntable->transform()->childCount(); ++i)
            controller->planeList.push_back(turntable->transform()->child(i));
    if (GameObject* holder = GameObject::find(MenuScene::kPlaneObjectsHolder))
        controller->planeObjectsHolder = holder;
    if (GameObject* o = GameObject::find(MenuScene::kWorldCamera))
        controller->worldCamera = o->getComponent<Camera>();
    // Disabled cameras' objects are active, so find sees them.
    if (GameObject* o = GameObject::find(MenuScene::kPlaneCamera))
        controller->planeCamera = o->getComponent<Camera>();
}
}  // namespace

GameObject* ShopMenuView::build(Transform* parent, MainMenuController& c) {
    setUpMenuWorld();
    GameObject* page = PageKit::page(MainMenuController::kShop, parent);
    auto* shop = page->addComponent<ShopMenuScript>();
    // The plain view hangs under its own object, so it can be hidden while the page, its script
    // and the showcase beside it stay active.
    GameObject* list = GameObject::create("List", page->transform());
    Transform* p = list->transform();

    GameObject* left = GameObject::create("Left", p);
    PageKit::anchor(left, -1.0f, kColumnInset);
    buildRatings(left->transform(), *shop);
    buildConditions(left->transform(), *shop);

    GameObject* right = GameObject::create("Right", p);
    PageKit::anchor(right, 1.0f, -kColumnInset);
    buildShopContainer(right->transform(), *shop);
    buildSelectorContainer(right->transform(), *shop);

    // Under the stand: the name between the arrows.
    PageKit::plate("NamePlate", p, {0.0f, -0.305f}, {0.56f, 0.11f});
    shop->planeName = PageKit::text("PlaneName", p, {0.0f, -0.305f}, "", 0.06f);
    // The name plate ends at 0.28 on either side and the arrows begin at 0.305, which leaves 0.025
    // between them.
    GameObject* leftArrow =
        PageKit::button(ShopMenuScript::kLeftArrowButton, p, {-0.37f, -0.305f}, {0.13f, 0.11f}, "");
    PageKit::iconOnButton(leftArrow, {0.0f, 0.0f}, 0.06f, UiArt::chevron(0.06f, false));
    GameObject* rightArrow =
        PageKit::button(ShopMenuScript::kRightArrowButton, p, {0.37f, -0.305f}, {0.13f, 0.11f}, "");
    PageKit::iconOnButton(rightArrow, {0.0f, 0.0f}, 0.06f, UiArt::chevron(0.06f, true));
    // Part of the list, so it disappears with it; the showcase has its own button of the same size
    // at the same spot for the way back.
    PageKit::button(ShowcasePageScript::kOpenButton, p, {0.0f, 0.33f}, {0.3f, 0.075f}, "HANGAR VIEW",
                    PageKit::Style::Normal, 0.036f);
    // The opener sits on the page, which stays active, because the showcase view is returned
    // inactive. The list must exist by now, as the view keeps a pointer to it.
    page->addComponent<ShowcaseOpener>()->showcase = ShowcaseView::build(page->transform(), list);
    c.pages.ShopMenu = page;
    return page;
}
