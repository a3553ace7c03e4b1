#pragma once
// The look of one hour of the day: the sky's colours, where the sun (or at night the moon) stands and
// how it lights the scene, ambient light, fog, and how dark the water is. Keyed at a few hours and
// blended between them, so any hour from 0 to 24 gives a smooth sky.
#include <string>

#include <glm/glm.hpp>

#include "platform/render/SkyMaterial.h"

class Camera;
class Light;

struct DaySky {
    float hour = 12.0f;
    SkyMaterial sky;
    glm::vec3 lightEuler{50.0f, 0.0f, 0.0f};  // degrees: x the light's elevation, y the way it travels
    glm::vec4 lightColor{1.0f};
    float lightIntensity = 1.0f;
    glm::vec4 ambient{0.4f, 0.4f, 0.45f, 1.0f};
    glm::vec4 fogColor{0.7f, 0.8f, 0.9f, 1.0f};
    float fogDensity = 0.0006f;  // per metre (exponential fog)
    float waterDarkness = 0.0f;  // 0 day .. 1 night

    // `sunHeading`: the compass direction the sun is seen in at noon (degrees, 0 = +z); it rises 90°
    // to its left and sets 90° to its right.
    static DaySky at(float hour, float sunHeading = 180.0f);
    // "06:30" for 6.5.
    static std::string clockText(float hour);

    // Sets the sky, fog and ambient light of the scene, the light's pose and colour, the camera's
    // background (what the water reflects) and the registry's "waterDarkness".
    void apply(Light* light, Camera* camera) const;
};
