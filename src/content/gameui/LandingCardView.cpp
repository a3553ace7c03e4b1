/*
 * Builds two more pieces of the flight display, a landing card and a glide path cue, under the
 * display's root. Each is a group that GameUILayout places on an anchor, with an inner object
 * holding everything drawn. The script sits on the group and gets the inner object as its panel,
 * so hiding the panel leaves the script's own object active.
 */
#include "content/gameui/LandingCardView.h"

#include <memory>
#include <string>

#include "content/gameui/GameUILayout.h"
#include "content/gameui/UiArt.h"
#include "content/gameui/UiSprite.h"
#include "flight/GlidePathCueScript.h"
#include "flight/LandingCardScript.h"
#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"

namespace {
using Anchor = FlightDisplayLayout::Anchor;

// In front of the message line (text at z 0.25, its plate at 0.7), so the card reads over it.
constexpr float kBackZ = 0.18f;
constexpr float kTextZ = 0.12f;
const glm::vec4 kFill{0.04f, 0.07f, 0.12f, 0.86f};
const glm::vec4 kRim{1.0f, 1.0f, 1.0f, 0.5f};
const glm::vec4 kBright{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kSoft{0.82f, 0.90f, 1.0f, 0.95f};
const glm::vec4 kAmber{1.0f, 0.80f, 0.35f, 1.0f};
const glm::vec4 kGreen{0.45f, 1.0f, 0.55f, 1.0f};
const glm::vec4 kFaint{0.82f, 0.90f, 1.0f, 0.4f};

// The anchor is the upper centre, so y is the top of the text and further lines grow downwards.
// The text starts empty.
TextMesh* line(const char* name, Transform* parent, float y, float height, const glm::vec4& colour) {
    GameObject* o = GameObject::create(name, parent);
    o->transform()->setLocalPosition({0.0f, y, kTextZ});
    auto* t = o->addComponent<TextMesh>();
    t->characterSize = height;
    t->anchor = TextAnchor::UpperCenter;
    t->alignment = TextAlignment::Center;
    t->color = colour;
    return t;
}

void buildCard(Transform* root, GameUILayout* layout) {
    GameObject* group = GameObject::create(LandingCardView::kCardName, root);
    layout->groups.push_back({group->transform(), Anchor::Centre, LandingCardView::kCardCentre, 0.0f});
    GameObject* card = GameObject::create("Card", group->transform());
    Transform* c = card->transform();
    const glm::vec2 size = LandingCardView::kCardSize;
    UiSprite::create("Backdrop", c, {0.0f, 0.0f, kBackZ}, size, UiArt::panel(size, kFill, kRim, 0.1f));

    // Rows are measured down from the upper edge: the title fills 0.012 to 0.054 and the figures
    // start at 0.060. The tip starts at 0.118, which leaves 0.058 for figures 0.024 high.
    const float top = size.y * 0.5f;
    auto* script = group->addComponent<LandingCardScript>();
    script->panel = card;
    script->title = line("Title", c, top - 0.012f, 0.042f, kBright);
    script->figures = line("Figures", c, top - 0.060f, 0.024f, kSoft);
    script->tip = line("Tip", c, top - 0.118f, 0.027f, kAmber);
    // Measured from the lower edge instead: its top is 0.03 above it, so one line of 0.024 leaves
    // 0.006 below.
    script->best = line("Best", c, -top + 0.03f, 0.024f, kGreen);
}

void buildCue(Transform* root, GameUILayout* layout) {
    GameObject* group = GameObject::create(LandingCardView::kCueName, root);
    layout->groups.push_back({group->transform(), Anchor::TopCentre, LandingCardView::kCueCentre, 0.0f});
    GameObject* cue = GameObject::create("Cue", group->transform());
    Transform* c = cue->transform();
    const glm::vec2 size = LandingCardView::kCueSize;
    // Not kBackZ: at 0.18 the backdrop would lie in front of the scales at 0.5 and 0.55 and the
    // markers at 0.3.
    UiSprite::create("Backdrop", c, {0.0f, 0.0f, 0.7f}, size, UiArt::panel(size, kFill, kRim, 0.15f));
    // Half the length of both scales. The script gets the same value, so the drawn ends and the
    // markers' travel must change together.
    constexpr float kTravel = 0.04f;
    auto* name = line("Name", c, 0.071f, 0.017f, kSoft);
    name->text = "PATH";

    // The path's scale: its middle line across, the ends marked; the aircraft's amber bar moves up
    // and down on it (high above the middle: above the path).
    GameObject* path = GameObject::create("PathScale", c);
    path->transform()->setLocalPosition({0.0f, 0.006f, 0.0f});
    UiSprite::create("Middle", path->transform(), {0.0f, 0.0f, 0.5f}, {0.07f, 0.004f}, nullptr, kSoft);
    for (float y : {-kTravel, kTravel})
        UiSprite::create("End", path->transform(), {0.0f, y, 0.5f}, {0.03f, 0.003f}, nullptr, kSoft);
    UiSprite::create("Spine", path->transform(), {0.0f, 0.0f, 0.55f}, {0.003f, 2.0f * kTravel}, nullptr,
                     kFaint);

    // The centre line's scale under it: a tick in the middle, the aircraft's green mark left or right.
    GameObject* across = GameObject::create("LineScale", c);
    // The tick's top is at -0.057 + 0.008 = -0.049, clear of the path scale's lower end at 0.006 -
    // 0.04 = -0.034.
    across->transform()->setLocalPosition({0.0f, -0.057f, 0.0f});
    UiSprite::create("Tick", across->transform(), {0.0f, 0.0f, 0.5f}, {0.003f, 0.016f}, nullptr, kSoft);
    UiSprite::create("Track", across->transform(), {0.0f, 0.0f, 0.55f}, {2.0f * kTravel, 0.003f}, nullptr,
                     kFaint);

    auto* script = group->addComponent<GlidePathCueScript>();
    script->panel = cue;
    script->travel = kTravel;
    // Each marker is a child of its scale, so a local position of zero is the scale's middle,
    // where it starts.
    script->pathMarker = UiSprite::create("PathMarker", path->transform(), {0.0f, 0.0f, 0.3f},
                                          {0.05f, 0.011f}, nullptr, kAmber)
                             ->transform();
    script->lineMarker = UiSprite::create("LineMarker", across->transform(), {0.0f, 0.0f, 0.3f},
                                          {0.011f, 0.018f}, nullptr, kGreen)
                             ->transform();
}
}  // namespace

// A null gameUI makes the groups without a parent, but layout must not be null. The groups take
// their places at the next GameUILayout::apply().
void LandingCardView::build(GameObject* gameUI, GameUILayout* layout) {
    Transform* root = gameUI ? gameUI->transform() : nullptr;
    buildCard(root, layout);
    buildCue(root, layout);
}
