#pragma once
// Scene-wide lighting: ambient light, distance fog and the sky material. Scenes set these when they are
// built; the renderer reads them every frame.
#include <memory>

#include <glm/glm.hpp>

#include "platform/render/SkyMaterial.h"

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings {
  public:
    static glm::vec4 ambientLight;  // added to the sun's light on lit surfaces (RGB 0..1)
    static bool fog;
    static glm::vec4 fogColor;
    static FogMode fogMode;
    static float fogDensity;        // per metre, exponential modes
    static float fogStartDistance;  // metres from the camera, linear mode
    static float fogEndDistance;
    // The sky that cameras clearing with the sky draw; none: they clear to their background colour.
    static std::shared_ptr<SkyMaterial> skybox;

    // The start-up values; for tests and scene changes.
    static void reset();
};
