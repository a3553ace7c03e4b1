/*
 * Fills an empty texture slot when the object is enabled. Once the picture is in place the check
 * fails, so later showings change nothing, and a texture set beforehand is kept.
 */
#include "content/pages/MapPictureOnShow.h"

#include "content/pages/MapPicture.h"
#include "content/world/WorldContent.h"
#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

void MapPictureOnShow::onEnable() {
    auto* renderer = gameObject()->getComponent<MeshRenderer>();
    if (renderer && renderer->material && !renderer->material->mainTexture)
        renderer->material->mainTexture = MapPicture::get(WorldContent::data());
}
