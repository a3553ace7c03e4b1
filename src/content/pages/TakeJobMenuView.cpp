/*
 * Builds the contracts page with a fixed number of blank job rows, and connects each row's title,
 * price and start button to a JobMenuItem that the page's TakeJobMenuScript holds. The script can
 * then fill the rows without searching for their parts.
 */
#include "content/pages/TakeJobMenuView.h"

#include "content/pages/PageKit.h"
#include "menus/GameMenuController.h"
#include "menus/JobMenuItem.h"
#include "menus/TakeJobMenuScript.h"
#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"

void TakeJobMenuView::build(Transform* parent, GameMenuController& c) {
    GameObject* page = PageKit::page("TakeJobMenu", parent);
    Transform* p = page->transform();
    PageKit::dim(p, glm::vec4(0.01f, 0.02f, 0.05f, 0.55f));
    PageKit::text("Title", p, {0.0f, 0.31f}, "CONTRACTS", 0.075f);
    PageKit::text("Hint", p, {0.0f, 0.245f}, "Fly the cargo to its destination for pay", 0.032f,
                  PageKit::kSoftText);
    auto* menu = page->addComponent<TakeJobMenuScript>();
    for (int i = 0; i < kRows; ++i) {
        // Rows are centred at 0.15, 0.035, -0.08 and so on, with 0.015 between plates. CLOSE
        // reaches up to -0.295, so a fifth row, centred at -0.31, would overlap it.
        const float y = 0.15f - 0.115f * float(i);
        GameObject* row = GameObject::create("JobRow", p);
        row->transform()->setLocalPosition({0.0f, y, 0.0f});
        Transform* r = row->transform();
        PageKit::plate("Plate", r, {0.0f, 0.0f}, {1.16f, 0.1f});
        auto* item = row->addComponent<JobMenuItem>();
        item->title =
            PageKit::text("Title", r, {-0.54f, 0.0f}, "", 0.038f, PageKit::kText, TextAnchor::MiddleLeft);
        item->price =
            PageKit::text("Price", r, {0.3f, 0.0f}, "", 0.042f, PageKit::kGold, TextAnchor::MiddleRight);
        // All start buttons begin with the same name, so the item's pointer is what tells them
        // apart.
        item->startButton =
            PageKit::button("-", r, {0.46f, 0.0f}, {0.2f, 0.08f}, "GO", PageKit::Style::Primary, 0.04f);
        // Items are added from top to bottom, so the list order is the order on screen.
        menu->jomMenuItems.push_back(item);
    }
    PageKit::button("CloseTakeAJobButton", p, {0.0f, -0.35f}, {0.34f, 0.11f}, "CLOSE");
    c.pages.takeJobMenu = page;
}
