/*
 * Builds four small panels, each held to a screen edge by a ScreenAnchor and left inactive, and
 * stores them in the controller with the two text meshes whose content changes. Panels on the same
 * edge share one place and size, so two of them active together would cover each other.
 */
#include "content/pages/PositionPanelsView.h"

#include "content/pages/PageKit.h"
#include "menus/GameMenuController.h"
#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"

namespace {
constexpr float kY = 0.17f;
const glm::vec2 kSize{0.36f, 0.19f};

GameObject* panel(const char* name, Transform* parent, float edge, float offset) {
    GameObject* o = GameObject::create(name, parent);
    // ScreenAnchor replaces x on layout but leaves y alone while its vEdge is 0, so the height has
    // to be set here.
    o->transform()->setLocalPosition({0.0f, kY, 0.0f});
    PageKit::anchor(o, edge, offset);
    PageKit::plate("Plate", o->transform(), {0.0f, 0.0f}, kSize);
    o->setActive(false);
    return o;
}
}  // namespace

void PositionPanelsView::build(Transform* gameUI, GameMenuController& c) {
    // Half the plate's width plus a 0.03 gap: 0.18 + 0.03 = 0.21 inwards from the edge, negative
    // on the right because x grows to the right.
    const float right = -kSize.x * 0.5f - 0.03f, left = kSize.x * 0.5f + 0.03f;

    GameObject* job = panel("TakeAJobPanel", gameUI, 1.0f, right);
    PageKit::text("Title", job->transform(), {0.0f, 0.05f}, "JOB POSITION", 0.032f, PageKit::kSoftText);
    PageKit::button("TakeAJobButton", job->transform(), {0.0f, -0.03f}, {0.3f, 0.09f}, "TAKE A JOB",
                    PageKit::Style::Primary, 0.04f);
    c.positionPanels.takeAJobPanel = job;

    GameObject* earnings = panel("EarningsPanel", gameUI, 1.0f, right);
    PageKit::text("Title", earnings->transform(), {0.0f, 0.045f}, "CONTRACT DONE", 0.032f,
                  PageKit::kSoftText);
    // Empty until a pay is known; the controller keeps the mesh so that the amount can be written
    // later.
    c.positionPanels.earningsAmmount =
        PageKit::text("Amount", earnings->transform(), {0.0f, -0.03f}, "", 0.06f, PageKit::kGold);
    c.positionPanels.earingsPanel = earnings;

    GameObject* buy = panel("HomeBuyPanel", gameUI, -1.0f, left);
    PageKit::text("Title", buy->transform(), {0.0f, 0.06f}, "HOME FOR SALE", 0.03f, PageKit::kSoftText);
    c.positionPanels.homePriceTextMesh =
        PageKit::text("Price", buy->transform(), {-0.08f, -0.03f}, "", 0.042f, PageKit::kGold);
    PageKit::button("HomeBuyButton", buy->transform(), {0.1f, -0.03f}, {0.14f, 0.085f}, "BUY",
                    PageKit::Style::Primary, 0.04f);
    c.positionPanels.homeBuyPanel = buy;

    GameObject* save = panel("HomeSavePanel", gameUI, -1.0f, left);
    PageKit::text("Title", save->transform(), {0.0f, 0.05f}, "YOUR HOME", 0.032f, PageKit::kSoftText);
    PageKit::button("HomeSaveButton", save->transform(), {0.0f, -0.03f}, {0.3f, 0.09f}, "SAVE HERE",
                    PageKit::Style::Primary, 0.04f);
    c.positionPanels.homeSavePanel = save;
}
