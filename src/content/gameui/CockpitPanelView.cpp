#include "content/gameui/CockpitPanelView.h"

#include <memory>
#include <string>

#include "content/gameui/MessageBackdrop.h"
#include "content/gameui/UiArt.h"
#include "flight/FlightDisplayLayout.h"
#include "flight/PilotPanelScript.h"
#include "flight/PlayerUIMessageScript.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

namespace {

// The panel's band (its place on the screen is the display's layout's).
constexpr float kTop = 0.5f;
constexpr float kWidth = FlightDisplayLayout::kPanelSize.x;
constexpr float kHeight = FlightDisplayLayout::kPanelSize.y;
constexpr float kBackZ = 0.7f;
constexpr float kTextZ = 0.25f;
const glm::vec4 kFill{0.05f, 0.08f, 0.13f, 0.58f};
const glm::vec4 kRim{1.0f, 1.0f, 1.0f, 0.35f};
const glm::vec4 kBright{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kSoft{0.82f, 0.90f, 1.0f, 0.95f};
const glm::vec4 kAmber{1.0f, 0.80f, 0.35f, 1.0f};

void backdrop(Transform* parent, glm::vec3 at, glm::vec2 size) {
    GameObject* o = GameObject::create("Backdrop", parent);
    o->transform()->setLocalPosition(at);
    auto material = Material::makeUnlit(glm::vec4(1.0f));
    material->mainTexture = UiArt::panel(size, kFill, kRim, 0.12f);
    material->transparent = true;
    material->doubleSided = true;
    auto* r = o->addComponent<MeshRenderer>(UiArt::quad(size), material);
    r->castShadows = false;
    r->receiveShadows = false;
}

TextMesh* line(const char* name, Transform* parent, float y, float height, const glm::vec4& colour,
               const std::string& text = "") {
    GameObject* o = GameObject::create(name, parent);
    o->transform()->setLocalPosition({0.0f, y, kTextZ});
    auto* t = o->addComponent<TextMesh>();
    t->text = text;
    t->characterSize = height;
    t->anchor = TextAnchor::MiddleCenter;
    t->alignment = TextAlignment::Center;
    t->color = colour;
    return t;
}

}  // namespace

GameObject* CockpitPanelView::build(GameObject* gameUI) {
    const int ui = Layers::id("UI");
    Transform* root = gameUI ? gameUI->transform() : nullptr;

    GameObject* panel = GameObject::create(kPanelName, root);
    panel->transform()->setLocalPosition({0.0f, kTop - kHeight * 0.5f, 0.0f});
    Transform* p = panel->transform();
    backdrop(p, {0.0f, 0.0f, kBackZ}, {kWidth, kHeight});

    // Rows from the top: the speed line big, the others at label size, the two info lines smaller.
    const float top = kHeight * 0.5f;
    auto* panelScript = panel->addComponent<PilotPanelScript>();
    panelScript->firstRow = line("FirstRow", p, top - 0.042f, 0.05f, kBright, "0 kmh / 0 m");
    panelScript->secondRow = line("SecondRow", p, top - 0.088f, 0.034f, kSoft);
    panelScript->thirdRow = line("ThirdRow", p, top - 0.128f, 0.034f, kAmber);
    panelScript->weatherTextMesh = line("WeatherText", p, top - 0.166f, 0.026f, kSoft);
    // The information line hangs just under the backdrop (it is empty until a mission has been flown).
    panelScript->infoText = line("InfoText", p, top - kHeight - 0.022f, 0.026f, kBright);

    // The session's level timer shows in the second row's place; the panel picks one by the mode.
    if (GameObject* timer = GameObject::find("LevelTimer")) {
        timer->transform()->setParent(p, false);
        timer->transform()->setLocalPosition({0.0f, top - 0.088f, kTextZ});
        auto* t = timer->getComponent<TextMesh>();
        if (!t) t = timer->addComponent<TextMesh>();
        t->characterSize = 0.04f;
        t->anchor = TextAnchor::MiddleCenter;
        t->alignment = TextAlignment::Center;
        t->color = kBright;
        panelScript->timerText = timer;
    }

    // The message line, hidden by its own script until a message comes.
    GameObject* message = GameObject::create(kMessageName, root);
    message->transform()->setLocalPosition({FlightDisplayLayout::kMessageLine, kTextZ});
    auto* text = message->addComponent<TextMesh>();
    text->characterSize = 0.045f;
    text->anchor = TextAnchor::MiddleCenter;
    text->alignment = TextAlignment::Center;
    message->addComponent<PlayerUIMessageScript>();
    GameObject* plate = GameObject::create("Backdrop", message->transform());
    plate->transform()->setLocalPosition({0.0f, 0.0f, kBackZ - kTextZ});
    // A rounded plate drawn for a typical message's shape; MessageBackdrop stretches it to the text.
    auto plateMaterial = Material::makeUnlit(glm::vec4(1.0f));
    plateMaterial->mainTexture =
        UiArt::panel({0.8f, 0.08f}, glm::vec4(0.03f, 0.05f, 0.09f, 0.6f), glm::vec4(0.0f), 0.35f);
    plateMaterial->transparent = true;
    plateMaterial->doubleSided = true;
    auto* plateRenderer = plate->addComponent<MeshRenderer>(UiArt::quad({1.0f, 1.0f}), plateMaterial);
    plateRenderer->castShadows = false;
    plateRenderer->receiveShadows = false;
    plate->addComponent<MessageBackdrop>();

    panel->setLayerRecursively(ui);
    message->setLayerRecursively(ui);
    return panel;
}
