/*
 * Builds the loading page with both of its pictures in place but hidden, and hands them with the
 * empty title to LoadingMenuScript. Choosing a picture is then only a matter of activating one
 * object, with nothing left to build.
 */
#include "content/menupages/MenuLoadingView.h"

#include "content/pages/MapPictureOnShow.h"
#include "content/pages/PageKit.h"
#include "content/toolkit/Icons.h"
#include "menus/ColorChangeScript.h"
#include "menus/LoadingMenuScript.h"
#include "menus/MainMenuController.h"
#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"

namespace {
// Returns an inactive holder with the picture as its child, so switching the holder switches the
// picture. A null image means the map: the sprite is made without a picture and a component is
// added to supply it.
GameObject* picture(Transform* page, const char* name, const std::shared_ptr<Image>& image) {
    GameObject* o = GameObject::create(name, page);
    o->setActive(false);
    GameObject* p = PageKit::sprite("Picture", o->transform(), {0.0f, 0.06f, PageKit::kBackZ - 0.1f},
                                    {0.5f, 0.5f}, image);
    if (!image) p->addComponent<MapPictureOnShow>();  // the world's map, drawn only if it shows
    return o;
}
}  // namespace

void MenuLoadingView::build(Transform* parent, MainMenuController& c) {
    GameObject* page = PageKit::page("Loading", parent);
    // Every part below hangs on this transform, so they all move forward with it.
    Transform* p = page->transform();
    // In front of whatever page stays up behind it.
    p->setLocalPosition({0.0f, 0.0f, -0.3f});
    PageKit::dim(p, glm::vec4(0.02f, 0.03f, 0.06f, 0.94f));
    auto* script = page->addComponent<LoadingMenuScript>();
    script->freeOrTryPage = picture(p, "FreeOrTryPage", nullptr);
    script->trainingOrMissionPage = picture(p, "TrainingOrMissionPage", Icons::missionCheckPoints(256));
    script->title = PageKit::text("Title", p, {0.0f, -0.26f}, "", 0.055f, PageKit::kGold);
    TextMesh* text = PageKit::text("LoadingText", p, {0.0f, -0.36f}, "LOADING...", 0.06f,
                                   glm::vec4(0.9f, 0.9f, 0.9f, 1.0f));
    text->gameObject()->addComponent<ColorChangeScript>()->range = 0.3f;
    c.pages.LoadingMenu = page;
}
