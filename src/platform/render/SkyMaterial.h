#pragma once
// The look of the sky for one time of day: a gradient from the horizon to the zenith, the ground below
// the horizon and the sun's disc and glow. The sky is drawn behind everything by cameras that clear with
// the sky (Camera::ClearFlags::Skybox) while RenderSettings::skybox is set.
#include <string>

#include <glm/glm.hpp>

struct SkyMaterial {
    std::string name;
    glm::vec4 zenithColor{0.25f, 0.45f, 0.80f, 1.0f};
    glm::vec4 horizonColor{0.70f, 0.82f, 0.95f, 1.0f};
    glm::vec4 groundColor{0.35f, 0.40f, 0.45f, 1.0f};  // below the horizon
    glm::vec4 sunColor{1.0f, 0.95f, 0.80f, 1.0f};      // disc and glow; alpha 0 hides the sun
    float sunSize = 2.5f;                              // angular diameter of the disc (degrees)
    float sunGlow = 0.35f;                             // strength of the halo around the disc
};
