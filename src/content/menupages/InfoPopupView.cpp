/*
 * Builds the popup as a dimmed screen, a plate, two texts and one button, then gives the
 * controller the script instead of the page object. Title and text start empty and are reached
 * through that script, so one popup can serve different messages.
 */
#include "content/menupages/InfoPopupView.h"

#include "content/pages/PageKit.h"
#include "menus/InfoPopupScript.h"
#include "menus/MainMenuController.h"
#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"

void InfoPopupView::build(Transform* parent, MainMenuController& c) {
    GameObject* popup = PageKit::page("InfoPopup", parent);
    Transform* p = popup->transform();
    // In front of the pages and the bars.
    p->setLocalPosition({0.0f, 0.0f, -0.5f});
    // The dim belongs to the popup, so it comes and goes with it.
    PageKit::dim(p, glm::vec4(0.0f, 0.0f, 0.0f, 0.45f));
    PageKit::plate("Plate", p, {0.0f, 0.0f}, {0.8f, 0.42f}, glm::vec4(0.06f, 0.09f, 0.16f, 0.96f));
    auto* script = popup->addComponent<InfoPopupScript>();
    script->titleText = PageKit::text("Title", p, {0.0f, 0.12f}, "", 0.06f, PageKit::kGold);
    script->infoText = PageKit::text("Text", p, {0.0f, 0.02f}, "", 0.045f);
    PageKit::button(InfoPopupScript::kOkButton, p, {0.0f, -0.12f}, {0.3f, 0.1f}, "OK",
                    PageKit::Style::Primary);
    c.infoPopup = script;
}
