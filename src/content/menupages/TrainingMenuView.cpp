/*
 * Lays out the training page and gives TrainingMenuScript what it needs to redraw it: three button
 * faces, two shield pictures, the tab underlines and four row records. The rows are generic: their
 * texts start empty and the same four serve whichever tab is chosen. Position in the script's
 * lists is the link between widgets and lessons, so the order of creation matters.
 */
#include "content/menupages/TrainingMenuView.h"

#include "content/gameui/UiArt.h"
#include "content/pages/PageKit.h"
#include "content/toolkit/Icons.h"
#include "menus/MainMenuController.h"
#include "menus/TrainingMenuScript.h"
#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

namespace {
constexpr float kRowWidth = 1.06f;
constexpr float kRowHeight = 0.128f;
const glm::vec2 kStartSize{0.22f, 0.092f};

// The same corner as PageKit's buttons, so a recoloured face fits its rim.
std::shared_ptr<Image> face(const glm::vec4& fill) {
    // The shorter side is 0.092, so 0.04 / 0.092 = 0.43 and the cap of 0.3 applies.
    const float corner = std::min(0.3f, 0.04f / std::min(kStartSize.x, kStartSize.y));
    return UiArt::panel(kStartSize, fill, glm::vec4(0.0f), corner);
}

// Finds the button's coloured face by its child's name, "Panel"; the result is null if there is no
// such child.
MeshRenderer* panelOf(GameObject* button) {
    Transform* panel = button->transform()->find("Panel");
    return panel ? panel->gameObject()->getComponent<MeshRenderer>() : nullptr;
}
}  // namespace

GameObject* TrainingMenuView::build(Transform* parent, MainMenuController& c) {
    GameObject* page = PageKit::page(MainMenuController::kTraining, parent);
    Transform* p = page->transform();
    PageKit::dim(p, glm::vec4(0.01f, 0.03f, 0.06f, 0.35f));
    auto* training = page->addComponent<TrainingMenuScript>();
    // The faces and shields are made once and shared by all rows, so a change of state only swaps
    // pictures.
    training->redButton = face({0.62f, 0.16f, 0.12f, 0.95f});
    training->greenButton = face({0.12f, 0.56f, 0.30f, 0.95f});
    training->greyButton = face({0.30f, 0.32f, 0.36f, 0.9f});
    training->activeIcon = Icons::shield(true, 128);
    training->unactiveIcon = Icons::shield(false, 128);

    struct Tab {
        const char* button;
        const char* label;
    };
    const Tab tabs[] = {{TrainingMenuScript::kTakeoffButton, "TAKE-OFF"},
                        {TrainingMenuScript::kFlightButton, "FLIGHT"},
                        {TrainingMenuScript::kLandingButton, "LANDING"}};
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 at{-0.36f + 0.36f * float(i), 0.31f};
        PageKit::button(tabs[i].button, p, at, {0.33f, 0.09f}, tabs[i].label, PageKit::Style::Normal, 0.042f);
        // Pushed in tab order, so index 0 is TAKE-OFF, 1 FLIGHT and 2 LANDING. All three start
        // visible.
        training->tabSelectedIcons.push_back(PageKit::sprite(
            "Selected", p, {at.x, at.y - 0.056f, PageKit::kLabelZ}, {0.3f, 0.012f}, nullptr, PageKit::kGold));
    }

    for (int i = 0; i < 4; ++i) {
        // Each row is 0.128 high with a gap of 0.02, so the centres fall at 0.175, 0.027, -0.121
        // and -0.269.
        const float y = 0.175f - float(i) * (kRowHeight + 0.02f);
        PageKit::plate("Row", p, {0.0f, y}, {kRowWidth, kRowHeight});
        TrainingMenuScript::TrainingTabs row;
        PageKit::text("Number", p, {-0.47f, y}, std::to_string(i + 1), 0.06f, PageKit::kGold);
        GameObject* shield = PageKit::sprite("Shield", p, {-0.39f, y, PageKit::kControlZ}, {0.085f, 0.085f},
                                             training->unactiveIcon);
        row.mainIcon = shield->getComponent<MeshRenderer>();
        row.name = PageKit::text("Name", p, {-0.32f, y + 0.03f}, "", 0.026f, PageKit::kSoftText,
                                 TextAnchor::MiddleLeft);
        row.comment = PageKit::text("Comment", p, {-0.32f, y - 0.017f}, "", 0.03f, PageKit::kText,
                                    TextAnchor::MiddleLeft);
        row.comment->lineSpacing = 1.0f;
        // The button's name ends in the index from 0 to 3, while the number shown runs from 1 to
        // 4.
        GameObject* start = PageKit::button(TrainingMenuScript::kStartButtonPrefix + std::to_string(i), p,
                                            {0.39f, y}, kStartSize, "");
        row.startButton = panelOf(start);
        row.startLabel = PageKit::text("StartLabel", start->transform(), {0.0f, 0.0f}, "", 0.04f);
        // The label is the button's child, so its z adds to the button's. The difference brings it
        // to kLabelZ for a button at kControlZ.
        row.startLabel->gameObject()->transform()->setLocalPosition(
            {0.0f, 0.0f, PageKit::kLabelZ - PageKit::kControlZ});
        // The record is copied into the list, so its pointers must be filled in before this. Its
        // index equals the number in the button's name.
        training->trainingTabs.push_back(row);
    }
    c.pages.TrainingMenu = page;
    return page;
}
