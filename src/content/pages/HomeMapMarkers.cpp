/*
 * Places one icon per home on a map and gives its HomeMapScript two materials to choose from, for
 * sale and owned. The two pictures are drawn once and shared by all icons.
 */
#include "content/pages/HomeMapMarkers.h"

#include <memory>

#include "content/gameui/UiSprite.h"
#include "content/toolkit/Icons.h"
#include "content/world/WorldData.h"
#include "menus/HomeMapScript.h"
#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"

void HomeMapMarkers::build(Transform* mapHolder, const WorldData& world, float toMap, float side, float z) {
    static const auto forSale = Icons::radarHome(64, false);
    static const auto owned = Icons::radarHome(64, true);
    for (const HomePlace& home : world.homes) {
        // World z becomes the map's y. With 0.000125 units per metre, a home at x = 4000, z =
        // -2000 lands at (0.5, -0.25).
        const glm::vec3 at = world.position(home.place);
        GameObject* icon = UiSprite::create(home.place.name, mapHolder, {at.x * toMap, at.z * toMap, z},
                                            {side, side}, forSale);
        auto* renderer = icon->getComponent<MeshRenderer>();
        auto* script = icon->addComponent<HomeMapScript>();
        script->h_materials[0] = renderer->material;
        // A copy, so that setting the owned picture leaves the for-sale material as it is.
        script->h_materials[1] = std::make_shared<Material>(*renderer->material);
        script->h_materials[1]->mainTexture = owned;
    }
}
