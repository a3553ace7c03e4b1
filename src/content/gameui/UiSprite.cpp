/*
 * Turns an image into a visible scene object: the image goes into an unlit material, the material
 * onto a quad, and the object under the given parent.
 */
#include "content/gameui/UiSprite.h"

#include "content/gameui/UiArt.h"
#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

GameObject* UiSprite::create(const std::string& name, Transform* parent, glm::vec3 at, glm::vec2 size,
                             std::shared_ptr<Image> image, const glm::vec4& tint) {
    auto material = Material::makeUnlit(tint);
    // The by-value pointer is moved on, as nothing below reads it.
    material->mainTexture = std::move(image);
    material->transparent = true;
    material->doubleSided = true;
    GameObject* o = GameObject::create(name, parent);
    o->transform()->setLocalPosition(at);
    auto* r = o->addComponent<MeshRenderer>(UiArt::quad(size), material);
    r->castShadows = false;
    r->receiveShadows = false;
    return o;
}
