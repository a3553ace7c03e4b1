#pragma once
// A picture on the UI camera's layer: a card of UiArt's quad with an unlit, translucent, two-sided
// material, casting and receiving no shadows. The flight display and the pages build every picture
// with it.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Image.h"

class GameObject;
class Transform;

class UiSprite {
  public:
    // A child of `parent` named `name` at local `at`, `size` world units large, `image` tinted by `tint`.
    static GameObject* create(const std::string& name, Transform* parent, glm::vec3 at, glm::vec2 size,
                              std::shared_ptr<Image> image, const glm::vec4& tint = glm::vec4(1.0f));
};
