/*
 * Builds the loading page, inactive like the other pages, and leaves it with the controller to
 * show. The nearly opaque dim hides the scene behind the text, whose colour a ColorChangeScript
 * varies.
 */
#include "content/pages/LoadingPageView.h"

#include "content/pages/PageKit.h"
#include "menus/ColorChangeScript.h"
#include "menus/GameMenuController.h"
#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"

void LoadingPageView::build(Transform* parent, GameMenuController& c) {
    GameObject* page = PageKit::page("LoadingPage", parent);
    Transform* p = page->transform();
    PageKit::dim(p, glm::vec4(0.02f, 0.03f, 0.06f, 0.92f));
    TextMesh* text =
        PageKit::text("Loading", p, {0.0f, 0.0f}, "LOADING...", 0.07f, glm::vec4(0.9f, 0.9f, 0.9f, 1.0f));
    auto* pulse = text->gameObject()->addComponent<ColorChangeScript>();
    pulse->range = 0.3f;
    c.pages.loadingPage = page;
}
