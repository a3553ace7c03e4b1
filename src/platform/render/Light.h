#pragma once
// The sun: a directional light shining along its object's +z. Lit materials take its colour times its
// intensity; its flare shows while `flare` is set and the sun is in view.
#include <memory>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/render/LensFlare.h"

class Light : public Component {
  public:
    enum class Shadows { None, Hard, Soft };

    glm::vec4 color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    std::shared_ptr<LensFlare> flare;  // none: no flare
    Shadows shadows = Shadows::Hard;   // drawn only when GraphicsQuality allows shadows
    float shadowStrength = 0.8f;       // 0: no darkening, 1: only ambient light in the shadow

    // The direction the light travels (world space, unit length).
    glm::vec3 direction() const;
    // The first enabled light on an active object of the current world, or none.
    static Light* sun();
};
