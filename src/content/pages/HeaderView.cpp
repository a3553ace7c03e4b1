#include "content/pages/HeaderView.h"

#include "content/gameui/UiArt.h"
#include "content/pages/PageKit.h"
#include "content/pages/ScreenAnchor.h"
#include "menus/GameMenuController.h"
#include "menus/ProgressBarScript.h"
#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"

namespace {
constexpr float kLampSize = 0.026f;
constexpr float kLampStep = 0.031f;
}  // namespace

HeaderView::Parts HeaderView::buildBar(Transform* parent) {
    Parts parts;
    GameObject* header = PageKit::page("Header", parent);
    parts.header = header;
    Transform* h = header->transform();

    // Well behind the lamps and labels: transparent cards draw far to near from the camera, and the
    // lamps at a wide screen's edge lie nearly as far from it as the band's centre.
    GameObject* band = PageKit::sprite("Band", h, {0.0f, kY, PageKit::kBackZ + 0.25f}, {1.0f, kHeight},
                                       nullptr, glm::vec4(0.03f, 0.05f, 0.10f, 0.85f));
    band->addComponent<ScreenAnchor>()->widthFraction = 1.0f;
    // The band's picture is stretched; a hairline under it keeps the edge crisp.
    GameObject* line = PageKit::sprite("Line", h, {0.0f, kY - kHeight * 0.5f, PageKit::kBackZ + 0.23f},
                                       {1.0f, 0.004f}, nullptr, glm::vec4(1.0f, 0.8f, 0.3f, 0.7f));
    line->addComponent<ScreenAnchor>()->widthFraction = 1.0f;

    // Left: back, then the level.
    GameObject* left = GameObject::create("Left", h);
    PageKit::anchor(left, -1.0f);
    GameObject* back = PageKit::button("BackButton", left->transform(), {0.075f, kY}, {0.11f, 0.085f}, "",
                                       PageKit::Style::Normal);
    PageKit::sprite("Arrow", back->transform(), {0.0f, 0.0f, -0.25f}, {0.05f, 0.05f},
                    UiArt::chevron(0.05f, false));
    parts.left = left->transform();
    parts.backButton = back;
    parts.levelText = PageKit::text("LevelText", left->transform(), {0.155f, kY + 0.018f}, "Level 0", 0.036f,
                                    PageKit::kText, TextAnchor::MiddleLeft);
    parts.levelProgress =
        PageKit::lampBar(left->transform(), "LevelProgress", {0.155f + kLampSize * 0.5f, kY - 0.026f},
                         glm::vec4(1.0f, 0.75f, 0.25f, 0.95f), kLamps, kLampSize, kLampStep);

    // Right: the money, its bar ending at the right margin.
    GameObject* right = GameObject::create("Right", h);
    PageKit::anchor(right, 1.0f);
    const float barEnd = -0.05f - kLampSize * 0.5f;
    parts.moneyText = PageKit::text("MoneyText", right->transform(), {-0.05f, kY + 0.018f}, "0$", 0.036f,
                                    PageKit::kGold, TextAnchor::MiddleRight);
    parts.moneyProgress = PageKit::lampBar(
        right->transform(), "MoneyProgress", {barEnd - kLampStep * (kLamps - 1), kY - 0.026f},
        glm::vec4(0.35f, 0.85f, 0.45f, 0.95f), kLamps, kLampSize, kLampStep);
    return parts;
}

void HeaderView::build(Transform* parent, GameMenuController& c) {
    const Parts parts = buildBar(parent);
    c.levelText = parts.levelText;
    c.levelProgress = parts.levelProgress;
    c.moneyText = parts.moneyText;
    c.moneyProgress = parts.moneyProgress;
    c.pages.header = parts.header;
}
