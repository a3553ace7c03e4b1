#include "content/pages/SettingsMenuView.h"

#include "content/pages/PageKit.h"
#include "content/pages/SettingsSummary.h"
#include "menus/GameMenuController.h"
#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"

void SettingsMenuView::build(Transform* parent, GameMenuController& c) {
    GameObject* page = PageKit::page("SettingsMenu", parent);
    Transform* p = page->transform();
    PageKit::dim(p, glm::vec4(0.01f, 0.02f, 0.05f, 0.6f));
    PageKit::text("Title", p, {0.0f, 0.29f}, "SETTINGS", 0.075f);
    PageKit::plate("Plate", p, {0.0f, 0.01f}, {1.0f, 0.42f});
    auto* summary = page->addComponent<SettingsSummary>();
    const char* labels[] = {"CONTROLS", "SPEED", "TIME OF DAY"};
    TextMesh** values[] = {&summary->controls, &summary->speed, &summary->time};
    for (int i = 0; i < 3; ++i) {
        const float y = 0.15f - 0.095f * float(i);
        PageKit::text("Label", p, {-0.44f, y}, labels[i], 0.036f, PageKit::kSoftText, TextAnchor::MiddleLeft);
        *values[i] =
            PageKit::text("Value", p, {0.44f, y}, "", 0.04f, PageKit::kText, TextAnchor::MiddleRight);
    }
    // The glide-path cue can be switched here, in flight: a tap steps it on.
    const float cueY = 0.15f - 0.095f * 3.0f;
    PageKit::text("Label", p, {-0.44f, cueY}, "GLIDE-PATH CUE", 0.036f, PageKit::kSoftText,
                  TextAnchor::MiddleLeft);
    GameObject* cue =
        PageKit::button(kCueButton, p, {0.3f, cueY}, {0.3f, 0.075f}, "", PageKit::Style::Normal, 0.034f);
    summary->cue = cue->getComponentInChildren<TextMesh>();
    PageKit::text("Note", p, {0.0f, -0.225f}, "Change the others in the main menu's settings", 0.03f,
                  PageKit::kSoftText);
    PageKit::button("BackButton", p, {0.0f, -0.32f}, {0.34f, 0.1f}, "BACK", PageKit::Style::Primary);
    c.pages.settingsMenu = page;
}
