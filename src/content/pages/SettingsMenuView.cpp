#include "content/pages/SettingsMenuView.h"

#include "content/pages/PageKit.h"
#include "content/pages/SettingsSummary.h"
#include "menus/GameMenuController.h"
#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"
#include "services/QualityManager.h"

void SettingsMenuView::build(Transform* parent, GameMenuController& c) {
    GameObject* page = PageKit::page("SettingsMenu", parent);
    Transform* p = page->transform();
    PageKit::dim(p, glm::vec4(0.01f, 0.02f, 0.05f, 0.6f));
    PageKit::text("Title", p, {0.0f, 0.29f}, "SETTINGS", 0.075f);
    PageKit::plate("Plate", p, {0.0f, 0.05f}, {1.0f, 0.33f});
    auto* summary = page->addComponent<SettingsSummary>();
    const char* labels[] = {"CONTROLS", "SPEED", "TIME OF DAY"};
    TextMesh** values[] = {&summary->controls, &summary->speed, &summary->time};
    for (int i = 0; i < 3; ++i) {
        const float y = 0.15f - 0.095f * float(i);
        PageKit::text("Label", p, {-0.44f, y}, labels[i], 0.036f, PageKit::kSoftText, TextAnchor::MiddleLeft);
        *values[i] =
            PageKit::text("Value", p, {0.44f, y}, "", 0.04f, PageKit::kText, TextAnchor::MiddleRight);
    }
    PageKit::text("Note", p, {0.0f, -0.14f}, "Change them in the main menu's settings", 0.03f,
                  PageKit::kSoftText);
    // The graphics row changes here too: AUTO (the frame rate picks the mode) or a fixed mode
    // (content/services turns it).
    PageKit::button("GraphicsButton", p, {0.0f, -0.205f}, {0.56f, 0.065f},
                    "GRAPHICS: " + QualityManager::graphicsRowText(), PageKit::Style::Normal, 0.034f);
    PageKit::button("BackButton", p, {0.0f, -0.3f}, {0.34f, 0.12f}, "BACK", PageKit::Style::Primary);
    c.pages.settingsMenu = page;
}
