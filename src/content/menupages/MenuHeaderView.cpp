#include "content/menupages/MenuHeaderView.h"

#include "content/pages/HeaderView.h"
#include "content/pages/PageKit.h"
#include "content/pages/ScreenAnchor.h"
#include "content/toolkit/Icons.h"
#include "menus/MainMenuController.h"
#include "platform/GameObject.h"

void MenuHeaderView::build(Transform* parent, MainMenuController& c) {
    const HeaderView::Parts parts = HeaderView::buildBar(parent);
    parts.header->setActive(true);
    // On a narrow screen the view is taller than a unit: the bar keeps to the top edge.
    ScreenAnchor* top = PageKit::anchor(parts.header, 0.0f);
    top->vEdge = 1.0f;
    top->vOffset = -0.5f;
    parts.backButton->setActive(false);  // the home page shows first
    GameObject* emblem = PageKit::sprite("AirIcon", parts.left, {0.075f, HeaderView::kY, PageKit::kControlZ},
                                         {0.075f, 0.075f}, Icons::radarAircraft(96), PageKit::kGold);
    c.levelText = parts.levelText;
    c.moneyText = parts.moneyText;
    c.levelProgressBar = parts.levelProgress;
    c.moneyProgressBar = parts.moneyProgress;
    c.header.levelProgress = parts.levelProgress;
    c.header.moneyProgress = parts.moneyProgress;
    c.header.backButton = parts.backButton;
    c.header.airIcon = emblem;
    c.headerObject = parts.header;
}
