/*
 * Turns an hour into global render settings, a sun pose and a water darkness value. The hour
 * becomes a day fraction, which picks one of the sky materials, and a noon-peaking height, which
 * scales light and darkness. The materials are built once on first use and shared, so changing one
 * affects every later use.
 */
#include "content/world/WorldSky.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/WaterSurface.h"

namespace {
std::shared_ptr<SkyMaterial> sky(const char* name, glm::vec3 zenith, glm::vec3 horizon, glm::vec3 sun,
                                 float glow) {
    auto m = std::make_shared<SkyMaterial>();
    m->name = name;
    m->zenithColor = glm::vec4(zenith, 1.0f);
    m->horizonColor = glm::vec4(horizon, 1.0f);
    m->groundColor = glm::vec4(horizon, 1.0f);  // below the horizon: the far sea fogged into the horizon
    // Alpha marks whether there is a sun at all: a black sun colour, as in the night skies, gives
    // 0.
    m->sunColor = glm::vec4(sun, glm::length(sun) > 0.0f ? 1.0f : 0.0f);
    m->sunGlow = glow;
    return m;
}
}  // namespace

const std::vector<std::shared_ptr<SkyMaterial>>& WorldSky::skyMaterials() {
    static const std::vector<std::shared_ptr<SkyMaterial>> skies = {
        sky("Sky 00 Midnight", {0.01f, 0.02f, 0.05f}, {0.04f, 0.06f, 0.12f}, {0.0f, 0.0f, 0.0f}, 0.0f),
        sky("Sky 03 Late night", {0.02f, 0.03f, 0.08f}, {0.08f, 0.10f, 0.18f}, {0.0f, 0.0f, 0.0f}, 0.0f),
        sky("Sky 06 Dawn", {0.18f, 0.28f, 0.52f}, {0.95f, 0.62f, 0.42f}, {1.0f, 0.75f, 0.5f}, 0.6f),
        sky("Sky 09 Morning", {0.22f, 0.44f, 0.80f}, {0.70f, 0.82f, 0.95f}, {1.0f, 0.95f, 0.85f}, 0.35f),
        sky("Sky 12 Noon", {0.18f, 0.40f, 0.82f}, {0.66f, 0.80f, 0.96f}, {1.0f, 0.97f, 0.9f}, 0.3f),
        sky("Sky 15 Afternoon", {0.22f, 0.43f, 0.78f}, {0.74f, 0.82f, 0.92f}, {1.0f, 0.93f, 0.8f}, 0.35f),
        sky("Sky 18 Dusk", {0.20f, 0.22f, 0.45f}, {0.98f, 0.52f, 0.30f}, {1.0f, 0.6f, 0.35f}, 0.7f),
        sky("Sky 21 Evening", {0.04f, 0.05f, 0.14f}, {0.16f, 0.14f, 0.26f}, {0.0f, 0.0f, 0.0f}, 0.0f),
    };
    return skies;
}

void WorldSky::apply(float hour, Light* sun) {
    // Kept below 1 so that hour 24 still indexes the last sky: 0.9999 * 8 floors to 7, not 8.
    const float a = std::clamp(hour / 24.0f, 0.0f, 0.9999f);
    const float b = a <= 0.5f ? a : 1.0f - a;  // 0 at midnight, 0.5 at noon
    const auto& skies = skyMaterials();
    // Skies switch in steps without blending: hour 13 gives 0.54 * 8 = 4.33, so entry 4, noon.
    RenderSettings::skybox = skies[size_t(std::floor(a * float(skies.size())))];
    if (sun) {
        sun->intensity = kSunMaxIntensity * 2.0f * b;
        // Pitch runs from 20 degrees at midnight to 40 at noon; yaw from -180 through 0 at noon,
        // so hour 18 gives 90.
        sun->transform()->setEulerAngles({20.0f + 2.0f * b * 20.0f, (a - 0.5f) * 360.0f, 0.0f});
    }
    const float day = std::clamp(2.0f * b, 0.0f, 1.0f);
    RenderSettings::ambientLight = glm::vec4(glm::mix(kNightAmbient, kDayAmbient, day), 1.0f);
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogStartDistance = 2500.0f;
    RenderSettings::fogEndDistance = 14000.0f;
    // Needs the skybox chosen above, so distant terrain fades into the same colour as the horizon.
    RenderSettings::fogColor = RenderSettings::skybox->horizonColor;
    const float darkness = 1.0f - 2.0f * b;
    // Captured by value because the source is called after this function has returned.
    WaterSurface::setDarknessSource([darkness] { return darkness; });
}
