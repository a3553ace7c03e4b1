/*
 * Builds the settings page around the shared rows and gives it to the controller.
 */
#include "content/pages/SettingsMenuView.h"

#include "content/pages/PageKit.h"
#include "content/pages/SettingsRowsView.h"
#include "menus/GameMenuController.h"
#include "platform/GameObject.h"

void SettingsMenuView::build(Transform* parent, GameMenuController& c) {
    GameObject* page = PageKit::page("SettingsMenu", parent);
    Transform* p = page->transform();
    PageKit::dim(p, glm::vec4(0.01f, 0.02f, 0.05f, 0.6f));
    PageKit::text("Title", p, {0.0f, 0.33f}, "SETTINGS", 0.06f);
    // The rows' plate reaches 0.01 below this range, to -0.25, and BACK's top is at -0.28, so
    // lowering the bottom soon makes them touch.
    SettingsRowsView::build(p, 0.27f, -0.24f);
    PageKit::button("BackButton", p, {0.0f, -0.33f}, {0.34f, 0.1f}, "BACK", PageKit::Style::Primary);
    c.pages.settingsMenu = page;
}
