/*
 * Builds a separate stage in the world with its own camera, and the interface view that goes over
 * it. build puts four cooperating components on the view, then buildHangar fills the selector's
 * list with one inactive slot per aircraft and returns the camera for the page script.
 * buildRatings and buildDetails store their bars, texts and panels in the other two components.
 * The hangar has no parent, so hiding the view does not hide the stage: slots and camera have to
 * be switched on their own, and both start off.
 */
#include "content/menupages/ShowcaseView.h"

#include <memory>

#include "content/gameui/UiArt.h"
#include "content/menu/MenuScene.h"
#include "content/menupages/LazyShowcaseModel.h"
#include "content/menupages/ShopIcons.h"
#include "content/pages/PageKit.h"
#include "content/toolkit/MeshBuilder.h"
#include "content/toolkit/MeshOps.h"
#include "content/world/Turntable.h"
#include "menus/Menu3DObjectSelectorController.h"
#include "menus/MenuSlideEffect.h"
#include "menus/ObjectParameterManager.h"
#include "menus/Selected3DObjectDetailsScript.h"
#include "menus/ShowcasePageScript.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "progress/Vehicles.h"

namespace {
// The hangar's place: high over the sea behind the start of the world camera's flight, which looks
// north and so never sees it.
const glm::vec3 kHangarAt{MenuScene::kLineX, 1500.0f, MenuScene::kStartZ - 3000.0f};
// The models rise from under the stand and sink back into it.
const glm::vec3 kSlide{0.0f, 12.0f, 0.0f};
constexpr float kStandRadius = 6.8f;  // m
constexpr float kColumnWidth = 0.42f;
constexpr float kColumnInset = 0.03f + kColumnWidth * 0.5f;
constexpr float kBarLength = 0.34f;  // UI units at rating 1
const glm::vec4 kRatingFill{1.0f, 0.72f, 0.22f, 0.97f};

// Takes the mesh by value, finishes it and then moves it into shared storage. The finishing has to
// come first, as the local mesh is spent after the move.
void addMesh(GameObject* o, Mesh mesh, const glm::vec4& colour) {
    MeshOps::finish(mesh);
    o->addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), Material::makeLit(colour));
}

// Everything is a child of the hangar object and placed in its local space, so changing kHangarAt
// moves stand, slots and camera together.
Camera* buildHangar(Menu3DObjectSelectorController& selector) {
    GameObject* hangar = GameObject::create(ShowcaseView::kHangarName);
    hangar->transform()->setPosition(kHangarAt);
    GameObject* disc = GameObject::create("Stand", hangar->transform());
    // Half of the disc's height of 0.4, so a mesh centred on its own origin ends level with the
    // hangar's origin, where the slots stand.
    disc->transform()->setLocalPosition({0.0f, -0.2f, 0.0f});
    addMesh(disc, MeshBuilder::cylinder(kStandRadius, 0.4f, 64), {0.20f, 0.23f, 0.30f, 1});
    GameObject* rim = GameObject::create("Rim", hangar->transform());
    rim->transform()->setLocalPosition({0.0f, -0.2f, 0.0f});
    addMesh(rim, MeshBuilder::ring(kStandRadius, kStandRadius + 0.3f, 0.5f, 64), {1.0f, 0.75f, 0.25f, 1});

    // The slots are registered in catalogue order, which sets the order of the selector's list.
    // They all share the stand's centre and would overlap, so each starts inactive.
    for (const auto& v : Vehicles::instance().all()) {
        GameObject* slot = GameObject::create(v->name, hangar->transform());
        slot->transform()->setLocalEulerAngles({0.0f, 150.0f, 0.0f});
        slot->addComponent<LazyShowcaseModel>();
        slot->addComponent<Turntable>()->degreesPerSecond = 12.0f;
        slot->addComponent<MenuSlideEffect>()->moveVector = kSlide;
        slot->setActive(false);
        selector.registered3dObjects.push_back(slot);
    }

    GameObject* cameraObject = GameObject::create(ShowcaseView::kCameraName, hangar->transform());
    auto* camera = cameraObject->addComponent<Camera>();
    camera->fieldOfView = 40.0f;
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = MenuScene::kFarClip;
    camera->depth = 1.0f;
    camera->backgroundColor = MenuScene::skyReflection();
    // Clears the single bit of the UI layer and leaves the others, which keeps that layer out of
    // this camera's picture. A layer id of 5, say, would clear the value 32.
    camera->cullingMask &= ~(1u << Layers::id("UI"));
    cameraObject->transform()->setLocalPosition({-8.5f, 6.5f, -17.0f});
    // The aim is worked out from where the camera stands, so its position is set first. The target
    // is converted to a world point 1.6 above the stand's centre; the camera stands 4.9 higher and
    // about 19 away on the ground, so it looks down at roughly 14 degrees.
    cameraObject->transform()->lookAt(hangar->transform()->transformPoint({0.0f, 1.6f, 0.0f}));
    // Only the camera component is switched off; its object stays active.
    camera->setEnabled(false);
    return camera;
}

// The bars: a dim track the whole length, the rating's bar in front, its left end on the track's.
void buildRatings(Transform* column, ObjectParameterManager& bars) {
    PageKit::plate("RatingsPlate", column, {0.0f, 0.175f}, {kColumnWidth, 0.36f});
    PageKit::text("Title", column, {0.0f, 0.325f}, "PERFORMANCE", 0.032f, PageKit::kGold);
    // Addresses of the component's pointer fields, matched with names by index: an entry moved in
    // one array must move in the other, or a bar would show the wrong rating.
    Transform** targets[] = {&bars.engineTransform, &bars.speedTransform, &bars.brakesTransform,
                             &bars.controlsTransform};
    const char* names[] = {"ENGINE", "SPEED", "BRAKES", "CONTROLS"};
    // The component needs the full length to size the bars, so it comes from the same constant as
    // the tracks.
    bars.size = kBarLength;
    for (int i = 0; i < 4; ++i) {
        const float y = 0.272f - 0.072f * float(i);
        // The label starts at -0.17, half of the track's 0.34, and so lines up with the track's
        // left end.
        PageKit::text("Label", column, {-kBarLength * 0.5f, y}, names[i], 0.028f, PageKit::kSoftText,
                      TextAnchor::MiddleLeft);
        // The extra 0.05 in z puts the track behind the bar, which is drawn at kControlZ.
        PageKit::sprite("Track", column, {0.0f, y - 0.031f, PageKit::kControlZ + 0.05f}, {kBarLength, 0.024f},
                        UiArt::panel({kBarLength, 0.024f}, glm::vec4(1, 1, 1, 0.12f), glm::vec4(0.0f), 0.4f));
        // Drawn half as long as the track: a rating of 1 scales it to the track's length.
        GameObject* bar = PageKit::sprite(names[i], column, {0.0f, y - 0.031f, PageKit::kControlZ},
                                          {kBarLength * 0.5f, 0.024f}, nullptr, kRatingFill);
        *targets[i] = bar->transform();
    }
}

void buildDetails(Transform* column, Selected3DObjectDetailsScript& d) {
    // The plate belongs to the column and not to a panel, so it stays whichever panels are shown.
    PageKit::plate("Plate", column, {0.0f, 0.065f}, {kColumnWidth, 0.58f});
    // The four panels are layers over one plate. The price panel leaves room below for either BUY
    // or the timer, which overlap each other, and the owned panel overlaps the rest. All are left
    // active here, so the component has to choose the combination.
    d.lockedPanel = GameObject::create("LockedPanel", column);
    Transform* l = d.lockedPanel->transform();
    PageKit::sprite("Padlock", l, {0.0f, 0.3f, PageKit::kControlZ}, {0.055f, 0.055f}, ShopIcons::padlock(96),
                    glm::vec4(1.0f, 1.0f, 1.0f, 0.7f));
    PageKit::text("PriceLabel", l, {0.0f, 0.245f}, "PRICE", 0.03f, PageKit::kSoftText);
    d.price = PageKit::text("Price", l, {0.0f, 0.185f}, "", 0.07f, PageKit::kGold);

    d.buyPanel = GameObject::create("BuyPanel", column);
    PageKit::button(Menu3DObjectSelectorController::kBuyButton, d.buyPanel->transform(), {0.0f, 0.03f},
                    {0.36f, 0.14f}, "BUY", PageKit::Style::Primary, 0.065f);

    d.lockedTimerPanel = GameObject::create("LockedTimerPanel", column);
    Transform* t = d.lockedTimerPanel->transform();
    PageKit::text("UnlocksIn", t, {0.0f, 0.05f}, "UNLOCKS IN", 0.03f, PageKit::kSoftText);
    d.lockedTimer = PageKit::text("LockedTimer", t, {0.0f, -0.01f}, "", 0.06f, PageKit::kText);

    d.usePanel = GameObject::create("UsePanel", column);
    Transform* u = d.usePanel->transform();
    PageKit::sprite("Owned", u, {-0.11f, 0.24f, PageKit::kControlZ}, {0.075f, 0.075f}, ShopIcons::tick(96));
    PageKit::text("OwnedText", u, {0.03f, 0.24f}, "OWNED", 0.05f, PageKit::kText);
    PageKit::button(ShowcasePageScript::kFlyButton, u, {0.0f, -0.02f}, {0.36f, 0.16f}, "FLY",
                    PageKit::Style::Primary, 0.075f);
}
}  // namespace

GameObject* ShowcaseView::build(Transform* shopPage, GameObject* listView) {
    GameObject* view = GameObject::create("Showcase", shopPage);
    Transform* v = view->transform();
    // All four components live on the view itself, so they become active and inactive together
    // with it.
    auto* page = view->addComponent<ShowcasePageScript>();
    auto* selector = view->addComponent<Menu3DObjectSelectorController>();
    auto* details = view->addComponent<Selected3DObjectDetailsScript>();
    auto* bars = view->addComponent<ObjectParameterManager>();
    page->selector = selector;
    page->listView = listView;
    // Fills the selector's list as well as returning the camera, so the selector has to be created
    // before this call.
    page->showcaseCamera = buildHangar(*selector);

    PageKit::plate("TitlePlate", v, {0.0f, -0.305f}, {0.42f, 0.1f});
    details->title = PageKit::text("Title", v, {0.0f, -0.305f}, "", 0.05f);

    GameObject* left = GameObject::create("Left", v);
    PageKit::anchor(left, -1.0f, kColumnInset);
    buildRatings(left->transform(), *bars);

    GameObject* right = GameObject::create("Right", v);
    PageKit::anchor(right, 1.0f, -kColumnInset);
    buildDetails(right->transform(), *details);

    // The arrows' inner edges lie at 0.23 and the title plate ends at 0.21, so they stay 0.02
    // apart.
    GameObject* prev = PageKit::button(Menu3DObjectSelectorController::kPreviousButton, v, {-0.28f, -0.305f},
                                       {0.1f, 0.1f}, "");
    PageKit::iconOnButton(prev, {0.0f, 0.0f}, 0.06f, UiArt::chevron(0.06f, false));
    GameObject* next =
        PageKit::button(Menu3DObjectSelectorController::kNextButton, v, {0.28f, -0.305f}, {0.1f, 0.1f}, "");
    PageKit::iconOnButton(next, {0.0f, 0.0f}, 0.06f, UiArt::chevron(0.06f, true));
    // Same place and size as the list's HANGAR VIEW button, so the switch between the two views
    // does not jump. The label is added separately.
    GameObject* close =
        PageKit::button(ShowcasePageScript::kCloseButton, v, {0.0f, 0.33f}, {0.3f, 0.075f}, "");
    PageKit::textOnButton(close, {0.0f, 0.0f}, "LIST VIEW", 0.036f);
    // Hidden once everything is wired. The caller should keep the returned pointer, as a search by
    // name that sees active objects would miss the view.
    view->setActive(false);
    return view;
}
