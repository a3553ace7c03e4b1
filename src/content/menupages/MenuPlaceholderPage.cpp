/*
 * Makes a page with its own name as the title; storing it in the controller is left to the caller.
 */
#include "content/menupages/MenuPlaceholderPage.h"

#include "content/pages/PageKit.h"
#include "platform/GameObject.h"

GameObject* MenuPlaceholderPage::build(Transform* parent, const std::string& pageName) {
    GameObject* page = PageKit::page(pageName, parent);
    PageKit::text("Title", page->transform(), {0.0f, 0.28f}, pageName, 0.06f);
    return page;
}
