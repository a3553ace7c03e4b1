/*
 * Builds the world map in a scaled holder, so that picture, island names and player marker share
 * one set of map units centred on the world's origin. buildMap fills a page supplied by its
 * caller, and build wraps it for the game scene with a BACK button. Without world data the picture
 * and marker are still made, but no names.
 */
#include "content/pages/MapMenuView.h"

#include "content/pages/MapPicture.h"
#include "content/pages/MapPictureOnShow.h"
#include "content/pages/PageKit.h"
#include "content/toolkit/Icons.h"
#include "content/world/WorldContent.h"
#include "content/world/WorldData.h"
#include "menus/BigMapPlayerScript.h"
#include "menus/GameMenuController.h"
#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"

namespace {
constexpr float kMapSide = 0.84f;     // world units on screen
constexpr float kMapDiameter = 2.5f;  // the marker's map units across the picture
}  // namespace

void MapMenuView::buildMap(Transform* p, std::shared_ptr<Image> markerImage, bool drawOnShow) {
    PageKit::dim(p, glm::vec4(0.01f, 0.02f, 0.05f, 0.8f));
    PageKit::text("Title", p, {0.0f, 0.465f}, "WORLD MAP", 0.04f, PageKit::kSoftText);

    // The picture's holder: kMapDiameter local units across, the world's origin at its centre.
    const float k = kMapSide / kMapDiameter;
    GameObject* holder = GameObject::create("MapPicture", p);
    holder->transform()->setLocalPosition({0.0f, -0.04f, 0.5f});
    // k is 0.84 / 2.5 = 0.336. Sizes meant in page units are divided by it below: a name 0.022
    // high is 0.065 in the holder and 0.022 again on the page.
    holder->transform()->setLocalScale({k, k, k});
    Transform* h = holder->transform();
    const WorldData* world = WorldContent::data();
    // With drawOnShow the texture is left null on purpose, since MapPictureOnShow only fills an
    // empty one.
    GameObject* picture = PageKit::sprite("Picture", h, {0.0f, 0.0f, 0.3f}, {kMapDiameter, kMapDiameter},
                                          drawOnShow ? nullptr : MapPicture::get(world));
    if (drawOnShow) picture->addComponent<MapPictureOnShow>();
    if (world) {
        const float toMap = kMapDiameter / MapPicture::kWorldSize;
        for (const IslandData& island : world->islands) {
            TextMesh* name = PageKit::text(
                "IslandName", h,
                {island.centre.x * toMap, island.centre.y * toMap - island.radius * toMap - 0.05f},
                island.name, 0.022f / k, glm::vec4(1.0f, 1.0f, 1.0f, 0.85f));
            // PageKit::text sets the page's label depth, which does not suit the scaled holder, so
            // the position is set again. The name sits 80 % of the radius south of the centre:
            // centre z 1000 and radius 2000 give y = -0.075. Its depth lies between the picture at
            // 0.3 and the marker at -1, which stays in front.
            name->gameObject()->transform()->setLocalPosition(
                {island.centre.x * toMap, (island.centre.y - island.radius * 0.8f) * toMap, -0.5f});
        }
    }
    GameObject* marker = PageKit::sprite("PlayerMarker", h, {0.0f, 0.0f, -1.0f}, {0.07f / k, 0.07f / k},
                                         std::move(markerImage), glm::vec4(1.0f, 0.85f, 0.2f, 1.0f));
    auto* script = marker->addComponent<BigMapPlayerScript>();
    // The script gets the same two spans that make up toMap, so the marker keeps in step with the
    // picture and the names.
    script->mapDiameter = kMapDiameter;
    script->realDiameter = MapPicture::kWorldSize;
}

void MapMenuView::build(Transform* parent, GameMenuController& c) {
    GameObject* page = PageKit::page("MapMenu", parent);
    Transform* p = page->transform();
    buildMap(p, Icons::radarAircraft(64));

    GameObject* back = PageKit::button(GameMenuController::kMapBackButton, p, {0.12f, 0.43f}, {0.2f, 0.09f},
                                       "BACK", PageKit::Style::Primary, 0.042f);
    PageKit::anchor(back, -1.0f, 0.13f);
    c.pages.mapMenu = page;
}
