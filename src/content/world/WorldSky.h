#pragma once
// The world's skies, sun and night look. The sky materials run from midnight through the day (eight
// of them, three hours each), as the day-time script indexes them by floor(dayParameter * count).
// apply() sets the sun, sky, ambient light, fog and the water's darkness for an hour the way the
// day-time script does in the game, so the content viewer and the scene's first frame look right.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/SkyMaterial.h"

class Light;

class WorldSky {
  public:
    static const std::vector<std::shared_ptr<SkyMaterial>>& skyMaterials();
    static constexpr float kSunMaxIntensity = 1.1f;
    // Ambient light at midnight and at noon; the hour mixes them by the sun's height.
    static constexpr glm::vec3 kNightAmbient{0.05f, 0.06f, 0.10f};
    static constexpr glm::vec3 kDayAmbient{0.38f, 0.40f, 0.45f};

    // hour 0..24. Sets RenderSettings (sky, ambient, fog) and the water's darkness source; turns `sun`.
    static void apply(float hour, Light* sun);
};
