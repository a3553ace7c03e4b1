/*
 * Supplies the building blocks the page views share: pages, plates, labels, buttons, dims and lamp
 * bars, in one set of colours. Most helpers end in `sprite` or `text`, which create a child at a
 * position in the parent's units. Draw order rests on depth, where a smaller z is nearer the
 * camera, so each helper places its layers at fixed depths. Parts that must follow the screen's
 * edges or size get a ScreenAnchor.
 */
#include "content/pages/PageKit.h"

#include "content/gameui/UiArt.h"
#include "content/gameui/UiSprite.h"
#include "content/pages/ScreenAnchor.h"
#include "menus/ProgressBarScript.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

const glm::vec4 PageKit::kPlateFill{0.05f, 0.08f, 0.14f, 0.78f};
const glm::vec4 PageKit::kRim{1.0f, 1.0f, 1.0f, 0.28f};
const glm::vec4 PageKit::kText{1.0f, 1.0f, 1.0f, 0.97f};
const glm::vec4 PageKit::kSoftText{0.80f, 0.88f, 1.0f, 0.95f};
const glm::vec4 PageKit::kGold{1.0f, 0.80f, 0.30f, 1.0f};
const glm::vec4 PageKit::kRed{1.0f, 0.38f, 0.30f, 1.0f};

namespace {
const glm::vec4 kNormalFill{0.10f, 0.15f, 0.25f, 0.90f};
const glm::vec4 kPrimaryFill{0.12f, 0.56f, 0.30f, 0.95f};
const glm::vec4 kDangerFill{0.62f, 0.16f, 0.12f, 0.92f};
}  // namespace

// Returned inactive, so components added while a view is being built do not get their onEnable
// until the page is first shown. Views rely on this to set fields after adding a component.
GameObject* PageKit::page(const std::string& name, Transform* parent) {
    GameObject* o = GameObject::create(name, parent);
    o->setActive(false);
    return o;
}

GameObject* PageKit::sprite(const std::string& name, Transform* parent, glm::vec3 at, glm::vec2 size,
                            std::shared_ptr<Image> image, const glm::vec4& tint) {
    return UiSprite::create(name, parent, at, size, std::move(image), tint);
}

GameObject* PageKit::plate(const std::string& name, Transform* parent, glm::vec2 at, glm::vec2 size,
                           const glm::vec4& fill, const glm::vec4& rim) {
    // The corner value falls as the shorter side grows, capped at 0.22 for small plates: a side of
    // 0.15 gives 0.233, cut to 0.22, while 0.35 gives 0.1. The inner floor of 0.01 keeps a zero
    // size from dividing by zero.
    const float corner = std::min(0.22f, 0.035f / std::max(0.01f, std::min(size.x, size.y)));
    return sprite(name, parent, {at.x, at.y, kBackZ}, size, UiArt::panel(size, fill, rim, corner));
}

TextMesh* PageKit::text(const std::string& name, Transform* parent, glm::vec2 at, const std::string& content,
                        float height, const glm::vec4& color, TextAnchor anchor) {
    GameObject* o = GameObject::create(name, parent);
    o->transform()->setLocalPosition({at.x, at.y, kLabelZ});
    auto* t = o->addComponent<TextMesh>();
    t->text = content;
    t->characterSize = height;
    t->anchor = anchor;
    // Lines of a multi-line text are aligned to the side the anchor is on; every anchor other than
    // the two named here is centred.
    t->alignment = anchor == TextAnchor::MiddleLeft    ? TextAlignment::Left
                   : anchor == TextAnchor::MiddleRight ? TextAlignment::Right
                                                       : TextAlignment::Center;
    t->color = color;
    return t;
}

TextMesh* PageKit::textOnButton(GameObject* button, glm::vec2 at, const std::string& content, float height,
                                const glm::vec4& color, TextAnchor anchor) {
    TextMesh* t = text("Text", button->transform(), at, content, height, color, anchor);
    // The label is a child of the button, which already sits at kControlZ. Subtracting that puts
    // it at kLabelZ as seen from the page, level with labels placed there directly.
    t->gameObject()->transform()->setLocalPosition({at.x, at.y, kLabelZ - kControlZ});
    return t;
}

GameObject* PageKit::iconOnButton(GameObject* button, glm::vec2 at, float size,
                                  std::shared_ptr<Image> image) {
    return sprite("Icon", button->transform(), {at.x, at.y, kLabelZ - kControlZ}, {size, size},
                  std::move(image));
}

// The returned object carries the collider, and the pictures and label are its children, so moving
// or anchoring it moves everything together. The panel lies 0.02 behind the button's origin and
// the rim 0.01, which draws the rim over the fill. An empty label creates no text object, leaving
// room for an icon or text added by the caller.
GameObject* PageKit::button(const std::string& name, Transform* parent, glm::vec2 at, glm::vec2 size,
                            const std::string& label, Style style, float labelHeight) {
    GameObject* b = GameObject::create(name, parent);
    b->transform()->setLocalPosition({at.x, at.y, kControlZ});
    // A little deeper than flat, so the click ray always meets it.
    b->addComponent<BoxCollider>(glm::vec3(size, 0.05f));
    const glm::vec4 fill = style == Style::Primary  ? kPrimaryFill
                           : style == Style::Danger ? kDangerFill
                                                    : kNormalFill;
    // Same rule as for plates with rounder limits: a 0.14 high button gets 0.04 / 0.14 = 0.286,
    // and a 0.085 high one is capped at 0.3.
    const float corner = std::min(0.3f, 0.04f / std::max(0.01f, std::min(size.x, size.y)));
    sprite("Panel", b->transform(), {0.0f, 0.0f, 0.02f}, size,
           UiArt::panel(size, fill, glm::vec4(0.0f), corner));
    sprite("Rim", b->transform(), {0.0f, 0.0f, 0.01f}, size,
           UiArt::panel(size, glm::vec4(0.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.8f), corner));
    if (!label.empty()) {
        TextMesh* t = text("Label", b->transform(), {0.0f, 0.0f}, label, labelHeight);
        t->gameObject()->transform()->setLocalPosition({0.0f, 0.0f, kLabelZ - kControlZ});
    }
    return b;
}

GameObject* PageKit::dim(Transform* parent, const glm::vec4& color) {
    // The unit size is only a start, since the anchor below fits it to the screen. Depth 0.9 keeps
    // it behind the page's other parts.
    GameObject* o = sprite("Dim", parent, {0.0f, 0.0f, 0.9f}, {1.0f, 1.0f}, nullptr, color);
    ScreenAnchor* a = o->addComponent<ScreenAnchor>();
    a->widthFraction = 1.0f;
    a->margin = -0.02f;  // a hair wider (and taller) than the screen, so no edge shows
    a->fullHeight = true;
    return o;
}

// Ties an object to a side of the screen, -1 for the left and 1 for the right. The component is
// returned so that callers can adjust it further.
ScreenAnchor* PageKit::anchor(GameObject* object, float edge, float offset) {
    ScreenAnchor* a = object->addComponent<ScreenAnchor>();
    a->edge = edge;
    a->offset = offset;
    return a;
}

// Lays out lamps to the right from `first`, the centre of the first one, in the parent's units.
// Starting at x = 0.168 with a step of 0.031, the tenth lamp is at 0.447. Each place holds a faint
// "Track" and, slightly nearer, a lit "ProgressIcon", so the track shows wherever the lit one is
// hidden. Both are made in order from left to right before the script is added.
ProgressBarScript* PageKit::lampBar(Transform* parent, const std::string& name, glm::vec2 first,
                                    const glm::vec4& lit, int lamps, float lampSize, float step) {
    GameObject* bar = GameObject::create(name, parent);
    for (int i = 0; i < lamps; ++i) {
        const float x = first.x + float(i) * step;
        sprite("Track", bar->transform(), {x, first.y, kBackZ - 0.05f}, {lampSize, lampSize},
               UiArt::panel({lampSize, lampSize}, glm::vec4(1.0f, 1.0f, 1.0f, 0.12f), glm::vec4(0.0f), 0.3f));
        sprite("ProgressIcon", bar->transform(), {x, first.y, kBackZ - 0.1f}, {lampSize, lampSize},
               UiArt::panel({lampSize, lampSize}, lit, glm::vec4(0.0f), 0.3f));
    }
    return bar->addComponent<ProgressBarScript>();
}
