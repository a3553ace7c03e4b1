/*
 * Builds the pause page and hands the controller two things: the page itself and the description's
 * text mesh, which starts empty. Buttons get a name and a look here but no handler, so a changed
 * name also changes what other code can find them by.
 */
#include "content/pages/PauseMenuView.h"

#include "content/pages/PageKit.h"
#include "menus/GameMenuController.h"
#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"

void PauseMenuView::build(Transform* parent, GameMenuController& c) {
    GameObject* page = PageKit::page("PauseMenu", parent);
    Transform* p = page->transform();
    PageKit::dim(p, glm::vec4(0.01f, 0.02f, 0.05f, 0.55f));
    PageKit::text("Title", p, {0.0f, 0.29f}, "PAUSED", 0.085f);
    PageKit::plate("DescriptionPlate", p, {0.0f, 0.14f}, {1.12f, 0.15f});
    c.pauseMenuDescription = PageKit::text("Description", p, {0.0f, 0.14f}, "", 0.04f, PageKit::kSoftText);
    c.pauseMenuDescription->lineSpacing = 1.15f;

    PageKit::button("ClosePauseButton", p, {0.0f, -0.04f}, {0.52f, 0.14f}, "RESUME", PageKit::Style::Primary,
                    0.06f);
    // Both arrays are read with one index, so their orders must match. Centres run from -0.435 to
    // 0.435 in steps of 0.29, which leaves 0.02 between buttons 0.27 wide.
    const char* names[] = {"RestartButton", "MapButton", "SettingButton", "MenuButton"};
    const char* labels[] = {"RESTART", "MAP", "SETTINGS", "MENU"};
    for (int i = 0; i < 4; ++i)
        PageKit::button(names[i], p, {-0.435f + 0.29f * float(i), -0.23f}, {0.27f, 0.12f}, labels[i]);
    // The game services' pages (content/services shows them over this page).
    PageKit::button("Leaderboard", p, {-0.15f, -0.37f}, {0.27f, 0.085f}, "LEADERBOARD",
                    PageKit::Style::Normal, 0.036f);
    PageKit::button("Achievements", p, {0.15f, -0.37f}, {0.27f, 0.085f}, "ACHIEVEMENTS",
                    PageKit::Style::Normal, 0.036f);
    c.pages.pauseMenu = page;
}
