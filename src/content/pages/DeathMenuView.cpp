/*
 * Lays out the crash page and hands the controller the two things it needs later: the page itself
 * and the description line. The page is built inactive, so the reason line's DeathReasonText first
 * fills in its text when the page is shown.
 */
#include "content/pages/DeathMenuView.h"

#include "content/pages/DeathReasonText.h"
#include "content/pages/PageKit.h"
#include "menus/GameMenuController.h"
#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"

void DeathMenuView::build(Transform* parent, GameMenuController& c) {
    GameObject* page = PageKit::page("DeathMenu", parent);
    Transform* p = page->transform();
    PageKit::dim(p, glm::vec4(0.08f, 0.01f, 0.01f, 0.55f));
    PageKit::text("Title", p, {0.0f, 0.27f}, "CRASHED", 0.095f, PageKit::kRed);
    // The plate spans y from 0.045 to 0.195, which leaves room for both lines on it, the reason at
    // 0.145 and the description at 0.085. Move all three together.
    PageKit::plate("ReasonPlate", p, {0.0f, 0.12f}, {1.0f, 0.15f});
    TextMesh* reason = PageKit::text("Reason", p, {0.0f, 0.145f}, "", 0.038f, PageKit::kSoftText);
    reason->gameObject()->addComponent<DeathReasonText>()->text = reason;
    c.deathMenuDescription = PageKit::text("Description", p, {0.0f, 0.085f}, "Try Again?", 0.045f);
    PageKit::button("RestartButton", p, {-0.17f, -0.1f}, {0.32f, 0.14f}, "RESTART", PageKit::Style::Primary,
                    0.055f);
    PageKit::button("MenuButton", p, {0.17f, -0.1f}, {0.32f, 0.14f}, "MENU", PageKit::Style::Normal, 0.055f);
    c.pages.deathMenu = page;
}
