/*
 * Builds the footer as one object holding a band, a line along its top and four evenly spaced
 * buttons. Everything is a child of that object, so the anchor on it moves the whole bar at once.
 * The buttons are known by name, and only the last one's label depends on the platform.
 */
#include "content/menupages/MenuFooterView.h"

#include "content/pages/PageKit.h"
#include "content/pages/ScreenAnchor.h"
#include "menus/MainMenuController.h"
#include "platform/GameObject.h"

namespace {
#if defined(__ANDROID__)
constexpr const char* kMoreAppsLabel = "MORE GAMES";
#else
constexpr const char* kMoreAppsLabel = "ABOUT";
#endif
}  // namespace

void MenuFooterView::build(Transform* parent, MainMenuController& c) {
    GameObject* footer = GameObject::create("Footer", parent);
    Transform* f = footer->transform();
    // On a narrow screen the view is taller than a unit: the bar keeps to the bottom edge.
    ScreenAnchor* bottom = PageKit::anchor(footer, 0.0f);
    // The offset of 0.5 makes up for the bottom edge lying at -0.5 in a view one unit high, so
    // there the children keep the places they were designed for.
    bottom->vEdge = -1.0f;
    bottom->vOffset = 0.5f;
    // Far behind the buttons, as the header's band (transparent cards draw far to near).
    GameObject* band = PageKit::sprite("Band", f, {0.0f, kY, PageKit::kBackZ + 0.25f}, {1.0f, kHeight},
                                       nullptr, glm::vec4(0.03f, 0.05f, 0.10f, 0.85f));
    band->addComponent<ScreenAnchor>()->widthFraction = 1.0f;
    GameObject* line = PageKit::sprite("Line", f, {0.0f, kY + kHeight * 0.5f, PageKit::kBackZ + 0.23f},
                                       {1.0f, 0.004f}, nullptr, glm::vec4(1.0f, 0.8f, 0.3f, 0.7f));
    line->addComponent<ScreenAnchor>()->widthFraction = 1.0f;

    struct Entry {
        const char* name;
        const char* label;
    };
    const Entry entries[] = {{"FooterMenu_ShopButton", "SHOP"},
                             {"FooterMenu_MapButton", "MAP"},
                             {"FooterMenu_SettingsMenuButton", "SETTINGS"},
                             {"FooterMenu_MoreAppsButton", kMoreAppsLabel}};
    constexpr float kStep = 0.31f;
    // Subtracting 1.5 centres four buttons on x 0: they stand at -0.465, -0.155, 0.155 and 0.465,
    // with gaps of 0.03. A fifth entry would need a new centre as well as a new count.
    for (int i = 0; i < 4; ++i)
        PageKit::button(entries[i].name, f, {kStep * (float(i) - 1.5f), kY}, {0.28f, 0.085f},
                        entries[i].label, PageKit::Style::Normal, 0.042f);
    c.footerObject = footer;
}
