/*
 * Wraps the shared big map in a menu page, adding a note about the starting home and a BACK
 * button. The map itself comes from MapMenuView.
 */
#include "content/menupages/MenuMapView.h"

#include "content/pages/MapMenuView.h"
#include "content/pages/PageKit.h"
#include "content/toolkit/Icons.h"
#include "menus/MainMenuController.h"
#include "platform/GameObject.h"
#include "progress/PlayerModel.h"

void MenuMapView::build(Transform* parent, MainMenuController& c) {
    GameObject* page = PageKit::page(MainMenuController::kMap, parent);
    Transform* p = page->transform();
    MapMenuView::buildMap(p, Icons::radarHome(96, true), true);
    // The marker shows a home saved in free flight; before that, free flights start at the default home.
    PageKit::text("Note", p, {0.0f, -0.475f},
                  "Free flights start at " + PlayerModel::instance().getSavedHomeName(), 0.03f,
                  PageKit::kSoftText);
    GameObject* back = PageKit::button("CloseMenuButton", p, {0.12f, 0.43f}, {0.2f, 0.09f}, "BACK",
                                       PageKit::Style::Primary, 0.042f);
    // Ties the button to the screen's side, so it follows the width of the view.
    PageKit::anchor(back, -1.0f, 0.13f);
    c.pages.MapMenu = page;
}
