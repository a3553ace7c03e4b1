/*
 * Builds the on-screen flight controls and the orthographic camera that draws them, and can add
 * both to a scene's build. The camera and its InputManager are made first, then a root whose
 * GameUILayout collects each group, the yoke and the throttle as the build functions run. No group
 * gets its final place here: GameUILayout::apply() later moves it to its anchor and scales it, so
 * the positions below are offsets inside a group. The lamps read InputManager's static state
 * through lambdas that capture nothing, so they depend on no object built here.
 */
#include "content/gameui/GameUI.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "content/gameui/CockpitPanelView.h"
#include "content/gameui/ControlLamp.h"
#include "content/gameui/GameUILayout.h"
#include "content/gameui/UiArt.h"
#include "content/gameui/UiSprite.h"
#include "flight/FlapsScript.h"
#include "flight/FlightDisplayLayout.h"
#include "flight/InputManager.h"
#include "flight/ThrottleStickScript.h"
#include "flight/YokeJoystickScript.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Scenes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

namespace {
using Layout = FlightDisplayLayout;
using Anchor = FlightDisplayLayout::Anchor;

// Every number of where a control sits and how big it is comes from FlightDisplayLayout; what is
// here is the look: label sizes and the depths along the UI camera's view (panels behind, labels in
// front).
constexpr float kLabelHeight = 0.032f;  // 23 pixels at 720p
constexpr float kBackZ = 0.6f;
constexpr float kControlZ = 0.4f;
constexpr float kLabelZ = 0.2f;

const glm::vec4 kPanelFill{0.06f, 0.09f, 0.15f, 0.62f};
const glm::vec4 kRim{1.0f, 1.0f, 1.0f, 0.75f};
const glm::vec4 kAmber{1.0f, 0.58f, 0.12f, 0.9f};
const glm::vec4 kRed{0.86f, 0.16f, 0.10f, 0.9f};
const glm::vec4 kGreen{0.14f, 0.62f, 0.28f, 0.8f};
const glm::vec4 kLabel{1.0f, 1.0f, 1.0f, 0.96f};

GameObject* sprite(const std::string& name, Transform* parent, glm::vec3 at, glm::vec2 size,
                   std::shared_ptr<Image> image, const glm::vec4& tint = glm::vec4(1.0f)) {
    return UiSprite::create(name, parent, at, size, std::move(image), tint);
}

TextMesh* label(Transform* parent, glm::vec3 at, const std::string& text, float height = kLabelHeight) {
    GameObject* o = GameObject::create("Label", parent);
    o->transform()->setLocalPosition(at);
    auto* t = o->addComponent<TextMesh>();
    t->text = text;
    t->characterSize = height;
    t->anchor = TextAnchor::MiddleCenter;
    t->alignment = TextAlignment::Center;
    t->color = kLabel;
    return t;
}

struct Button {
    GameObject* object = nullptr;
    std::shared_ptr<Material> fill;
    TextMesh* text = nullptr;
};

// A named control: its collider covers the panel (a little deeper than flat, so rays always meet it),
// its panel is a tinted fill under a white rim, and a label or symbol sits in front.
Button button(const std::string& name, Transform* parent, glm::vec2 at, glm::vec2 size,
              const std::string& text) {
    Button b;
    b.object = GameObject::create(name, parent);
    b.object->transform()->setLocalPosition({at.x, at.y, kControlZ});
    b.object->addComponent<BoxCollider>(glm::vec3(size, 0.05f));
    // The image is plain white and takes its colour from the tint, so a lamp can recolour the
    // panel. In the display's depth the fill lies at 0.42, the rim at 0.41, symbols at 0.35 and
    // labels at 0.2, from back to front.
    GameObject* fill = sprite("Panel", b.object->transform(), {0.0f, 0.0f, 0.02f}, size,
                              UiArt::panel(size, glm::vec4(1.0f), glm::vec4(0.0f)), kPanelFill);
    b.fill = fill->getComponent<MeshRenderer>()->material;
    sprite("Rim", b.object->transform(), {0.0f, 0.0f, 0.01f}, size,
           UiArt::panel(size, glm::vec4(0.0f), kRim));
    if (!text.empty()) b.text = label(b.object->transform(), {0.0f, 0.0f, kLabelZ - kControlZ}, text);
    return b;
}

ControlLamp* lamp(Button& b, std::function<bool()> lit, const glm::vec4& on) {
    auto* l = b.object->addComponent<ControlLamp>();
    l->lit = std::move(lit);
    l->panel = b.fill;
    l->offColor = kPanelFill;
    l->onColor = on;
    l->label = b.text;
    return l;
}

// A group of the display on its anchor; the layout puts it there and scales it for the screen.
GameObject* anchored(const std::string& name, Transform* parent, GameUILayout* layout, Anchor anchor,
                     glm::vec2 design = glm::vec2(0.0f)) {
    GameObject* g = GameObject::create(name, parent);
    // The last value is the group's world z. At 0, and with the layout scaling only x and y, the
    // children's depths inside the group are also their world depths.
    layout->groups.push_back({g->transform(), anchor, design, 0.0f});
    return g;
}

void buildYoke(Transform* root, GameUILayout* layout) {
    GameObject* group = anchored("LeftControls", root, layout, Anchor::BottomLeft);
    const glm::vec2 centre = Layout::kYokeCentre;
    // The base reaches 0.09 past the knob's centre at full travel. The grip is 0.21 wide, so there
    // it sticks out by 0.105 - 0.09 = 0.015.
    const float baseSize = 2.0f * Layout::kYokeTravel + 0.18f;
    sprite("YokeBase", group->transform(), {centre.x, centre.y, kBackZ}, {baseSize, baseSize},
           UiArt::yokeBase(baseSize));
    // The knob's collider is larger than its grip, so a dragging thumb keeps it to the corners.
    GameObject* knob = GameObject::create("YokeJoystick", group->transform());
    knob->transform()->setLocalPosition({centre.x, centre.y, kControlZ});
    knob->addComponent<BoxCollider>(glm::vec3(0.30f, 0.30f, 0.05f));
    layout->yoke = knob->addComponent<YokeJoystickScript>();
    sprite("Grip", knob->transform(), {0.0f, 0.0f, 0.0f}, {0.21f, 0.10f}, UiArt::yokeGrip({0.21f, 0.10f}));
}

void buildRightControls(Transform* root, GameUILayout* layout) {
    GameObject* group = anchored("RightControls", root, layout, Anchor::BottomRight);
    Transform* g = group->transform();

    // Throttle: the track takes a touch anywhere along it, the lever in front of it is dragged.
    const float x = Layout::kThrottleIdle.x;
    const float idleY = Layout::kThrottleIdle.y;
    // The track runs 0.055 past the lever's centre at both ends of its travel. The fractions below
    // tell the image where those ends are: a travel of 0.39 would give a height of 0.50, idle at
    // 0.11 and full at 0.89.
    const glm::vec2 trackSize{0.12f, Layout::kThrottleTravel + 0.11f};
    const float trackY = idleY + Layout::kThrottleTravel * 0.5f;
    GameObject* track = GameObject::create("ThrottleBack", g);
    track->transform()->setLocalPosition({x, trackY, kBackZ});
    track->addComponent<BoxCollider>(glm::vec3(0.16f, trackSize.y, 0.05f));
    const float idleFraction = 0.055f / trackSize.y, fullFraction = 1.0f - idleFraction;
    sprite("Track", track->transform(), {0.0f, 0.0f, 0.0f}, trackSize,
           UiArt::throttleTrack(trackSize, idleFraction, fullFraction));
    GameObject* lever = GameObject::create("ThrottleStick", g);
    lever->transform()->setLocalPosition({x, idleY, kControlZ});
    lever->addComponent<BoxCollider>(glm::vec3(0.19f, 0.10f, 0.05f));
    layout->throttle = lever->addComponent<ThrottleStickScript>();
    sprite("Knob", lever->transform(), {0.0f, 0.0f, 0.0f}, {0.17f, 0.07f},
           UiArt::throttleLever({0.17f, 0.07f}));
    // The throttle's setting on a dark pill above the track, readable over a bright runway.
    const float readoutY = idleY + Layout::kThrottleTravel + 0.085f;
    // The pill's lower edge is 0.085 - 0.025 = 0.060 above the lever's full position and the track
    // ends at 0.055, which leaves a gap of 0.005.
    sprite("ThrottleReadout", g, {x, readoutY, kBackZ}, {0.12f, 0.05f},
           UiArt::panel({0.12f, 0.05f}, glm::vec4(1.0f), glm::vec4(0.0f), 0.5f), kPanelFill);
    TextMesh* percent = label(g, {x, readoutY, kLabelZ}, "0%", 0.03f);
    // This lamp has no condition and no panel; it serves only to refresh the label from its text
    // function every frame.
    auto* readout = percent->gameObject()->addComponent<ControlLamp>();
    readout->label = percent;
    readout->text = [] {
        char buf[16];
        // Adding a half before the floor rounds to the nearest percent: 0.666 gives 67, where a
        // plain cast would give 66. The longest int with its percent sign and terminator takes 13
        // of the 16 characters.
        std::snprintf(buf, sizeof buf, "%d%%", int(std::floor(InputManager::forward * 100.0f + 0.5f)));
        return std::string(buf);
    };

    // The column of the flight's switches, top to bottom.
    const float cx = Layout::kSwitchColumnX;
    const glm::vec2 size = Layout::kSwitchSize;
    const float step = Layout::kSwitchStep;
    // Starts three steps above the lowest switch. The three subtractions below bring the fourth
    // switch to kSwitchBottomY, so another switch needs a higher start.
    float y = Layout::kSwitchBottomY + 3.0f * step;

    // Made without text, since the usual label would sit in the centre, across the wing. The lower
    // label's top is near -0.028 + 0.013 = -0.015, under the wing's edge at 0.016 - 0.0225 =
    // -0.0065.
    Button flaps = button("Flaps", g, {cx, y}, size, "");
    flaps.text = label(flaps.object->transform(), {0.0f, -0.028f, kLabelZ - kControlZ}, "FLAPS", 0.026f);
    GameObject* indicator = sprite("FlapsIndicator", flaps.object->transform(), {0.0f, 0.016f, -0.05f},
                                   {0.12f, 0.045f}, UiArt::wingProfile({0.12f, 0.045f}));
    indicator->addComponent<FlapsScript>();
    // Lit at exactly -1 only; a value such as -0.5 leaves the panel in its resting colour.
    lamp(
        flaps, [] { return InputManager::flaps == -1.0f; }, kAmber);
    y -= step;

    Button gear = button("LandingGear", g, {cx, y}, size, "GEAR DN");
    // Lit means gear up, so the condition is negated. The resting colour and both texts are
    // replaced because this switch shows a state of its own either way, green for down and red for
    // up.
    ControlLamp* gearLamp = lamp(
        gear, [] { return !InputManager::landingGear; }, kRed);
    gearLamp->offColor = kGreen;
    gearLamp->offText = "GEAR DN";
    gearLamp->onText = "GEAR UP";
    y -= step;

    Button brake = button("GroundBrake", g, {cx, y}, size, "BRAKE");
    lamp(
        brake, [] { return InputManager::groundBrake; }, kRed);
    y -= step;

    Button reverse = button("ReverseButton", g, {cx, y}, size, "REVERSE");
    lamp(
        reverse, [] { return InputManager::reverse > 0.0f; }, kAmber);
}

void buildRudder(Transform* root, GameUILayout* layout) {
    Transform* group = anchored("RudderKeys", root, layout, Anchor::BottomCentre)->transform();
    const glm::vec2 size = Layout::kRudderSize;
    const glm::vec2 at = Layout::kRudderRight;
    // The group is anchored at the bottom centre, so negating x mirrors the right key to the left.
    // The arrow sits on the outer side of its key, the label on the inner.
    for (bool right : {false, true}) {
        Button b =
            button(right ? "RudderRight" : "RudderLeft", group, {right ? at.x : -at.x, at.y}, size, "");
        sprite("Arrow", b.object->transform(), {right ? 0.035f : -0.035f, 0.0f, -0.05f}, {0.07f, 0.07f},
               UiArt::chevron(0.07f, right));
        b.text =
            label(b.object->transform(), {right ? -0.03f : 0.03f, 0.0f, kLabelZ - kControlZ}, "RUD", 0.026f);
        // A dead band of 0.05 each side of zero keeps small deflections dark: 0.03 lights neither
        // key, -0.2 lights the left one.
        lamp(b,
             right ? std::function<bool()>([] { return InputManager::rudder > 0.05f; })
                   : std::function<bool()>([] { return InputManager::rudder < -0.05f; }),
             glm::vec4(0.25f, 0.45f, 0.85f, 0.85f));
    }
}

void buildTopButtons(Transform* root, GameUILayout* layout) {
    const glm::vec2 size = Layout::kCornerButtonSize;
    GameObject* left = anchored("TopLeft", root, layout, Anchor::TopLeft);
    Button pause = button("PauseButton", left->transform(), Layout::kPauseButton, size, "");
    sprite("Symbol", pause.object->transform(), {0.0f, 0.0f, -0.05f}, {0.08f, 0.08f},
           UiArt::pauseSymbol(0.08f));
    Button refresh = button("RefreshButton", left->transform(), Layout::kRefreshButton, size, "");
    sprite("Symbol", refresh.object->transform(), {0.0f, 0.0f, -0.05f}, {0.08f, 0.08f},
           UiArt::refreshSymbol(0.08f));

    GameObject* right = anchored("TopRight", root, layout, Anchor::TopRight);
    Button camera = button("SwitchCamera", right->transform(), Layout::kCameraButton, size, "");
    sprite("Symbol", camera.object->transform(), {0.0f, 0.0f, -0.05f}, {0.09f, 0.09f},
           UiArt::cameraSymbol(0.09f));
}

// Asks to turn a portrait phone: the controls still work there, shrunk to the width (a desktop window
// may have any shape). The layout shows it only on a portrait screen.
GameObject* buildTurnDeviceMessage(Transform* root, GameUILayout* layout) {
    GameObject* group = anchored(GameUI::kTurnDeviceName, root, layout, Anchor::Centre);
    sprite("Backdrop", group->transform(), {0.0f, 0.0f, kBackZ}, {1.14f, 0.2f},
           UiArt::panel({1.14f, 0.2f}, glm::vec4(1.0f), glm::vec4(0.0f), 0.3f), kPanelFill);
    label(group->transform(), {0.0f, 0.035f, kLabelZ}, "Turn your device sideways", 0.07f);
    label(group->transform(), {0.0f, -0.05f, kLabelZ}, "to fly in landscape", 0.045f);
    // Starts hidden. GameUILayout::apply() switches it only when its active state differs from the
    // layout's portrait flag, so on a landscape screen the first layout leaves it alone.
    group->setActive(false);
    return group;
}
}  // namespace

GameObject* GameUI::buildCamera() {
    const int ui = Layers::id("UI");
    GameObject* cameraObject = GameObject::create(kCameraName);
    cameraObject->transform()->setPosition({0.0f, kUiY, kCameraZ});
    auto* camera = cameraObject->addComponent<Camera>();
    camera->orthographic = true;
    // Half the view's height, which makes the screen one unit high. From z = -10 the clip planes
    // take in -9.9 to 10, so the display's depths, all between 0 and 1, lie well inside.
    camera->orthographicSize = 0.5f;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 20.0f;
    camera->depth = 10.0f;
    camera->clearFlags = Camera::ClearFlags::Depth;
    camera->cullingMask = 1u << ui;
    camera->allowMSAA = true;

    // Clears just the UI bit and keeps the camera's other layers: if the layer were 5, a mask of
    // 0xFFFFFFFF would become 0xFFFFFFDF. A main camera created later is not changed, so the
    // scene's own objects must come first.
    if (GameObject* main = GameObject::find("Main Camera"))
        if (auto* c = main->getComponent<Camera>()) c->cullingMask &= ~(1u << ui);

    // On the camera, created before the display, so each frame's touches are settled before the controls
    // read them, and still read while the display is hidden behind a page.
    cameraObject->addComponent<InputManager>();
    // The camera is not under the display's root, so the recursive layer call in build() does not
    // reach it.
    cameraObject->setLayer(ui);
    return cameraObject;
}

GameObject* GameUI::build() {
    const int ui = Layers::id("UI");
    buildCamera();

    GameObject* root = GameObject::create(kRootName);
    root->transform()->setPosition({0.0f, kUiY, 0.0f});
    // First on the display, so it places the groups before the controls start or update.
    auto* layout = root->addComponent<GameUILayout>();
    buildYoke(root->transform(), layout);
    buildRightControls(root->transform(), layout);
    buildRudder(root->transform(), layout);
    buildTopButtons(root->transform(), layout);
    GameObject* panel = CockpitPanelView::build(root);
    layout->groups.push_back({panel->transform(), Anchor::TopCentre, CockpitPanelView::kPanelCentre, 0.0f});
    // The layout sets world z outright, so the message's own depth is passed along. With 0, as for
    // the other groups, its text would move forward from 0.25.
    if (GameObject* message = GameObject::find(CockpitPanelView::kMessageName))
        layout->groups.push_back(
            {message->transform(), Anchor::Centre, Layout::kMessageLine, message->transform()->position().z});
    layout->turnDeviceMessage = buildTurnDeviceMessage(root->transform(), layout);
    // Reaches only the objects that exist by now, and the UI camera draws no other layer, so it
    // follows the last builder.
    root->setLayerRecursively(ui);
    return root;
}

// Wraps the scene's present builder in a new one. The old builder runs first, so its main camera
// exists when buildCamera() looks for it. A name without a builder gets an empty one, and its
// scene then holds only the display. A second call for the same scene wraps again and would build
// a second display.
void GameUI::addToScene(const std::string& sceneName) {
    const Scenes::Builder* existing = Scenes::builder(sceneName);
    // Copied rather than kept as a pointer, because define() puts a new builder under the same
    // name and the lambda outlives this function.
    Scenes::Builder before = existing ? *existing : Scenes::Builder([] {});
    Scenes::define(sceneName, [before] {
        before();
        GameUI::build();
    });
}
