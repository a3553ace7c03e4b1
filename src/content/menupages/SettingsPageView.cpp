/*
 * Builds the settings page from a title and the shared rows, then stores the page in the
 * controller's pages, its sole result because build returns nothing.
 */
#include "content/menupages/SettingsPageView.h"

#include "content/pages/PageKit.h"
#include "content/pages/SettingsRowsView.h"
#include "menus/MainMenuController.h"
#include "platform/GameObject.h"

void SettingsPageView::build(Transform* parent, MainMenuController& c) {
    GameObject* page = PageKit::page(MainMenuController::kSettings, parent);
    Transform* p = page->transform();
    PageKit::text("Title", p, {0.0f, 0.33f}, "SETTINGS", 0.055f, PageKit::kGold);
    SettingsRowsView::build(p, 0.275f, -0.355f);
    c.pages.SettingsMenu = page;
}
