#include "content/sandbox/DaySky.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "progress/Keys.h"
#include "progress/Registry.h"

namespace {

struct Key {
    float hour;
    glm::vec3 zenith, horizon, ground;
    glm::vec4 disc;  // sun or moon disc colour; alpha its strength
    glm::vec3 light;
    float intensity;
    glm::vec3 ambient;
    float darkness;
};

// Night, dawn, morning, noon, afternoon, dusk, night again. Colours are what the eye should read at
// that hour over a tropical sea, not physics.
// clang-format off
const std::array<Key, 8> kKeys = {{
    {0.0f, {0.01f, 0.02f, 0.06f}, {0.06f, 0.08f, 0.16f}, {0.03f, 0.04f, 0.07f}, {0.80f, 0.85f, 1.0f, 0.7f},
     {0.55f, 0.62f, 0.85f}, 0.22f, {0.07f, 0.08f, 0.13f}, 0.9f},
    {5.0f, {0.04f, 0.06f, 0.16f}, {0.20f, 0.18f, 0.28f}, {0.06f, 0.07f, 0.10f}, {0.80f, 0.85f, 1.0f, 0.4f},
     {0.55f, 0.60f, 0.80f}, 0.18f, {0.10f, 0.11f, 0.16f}, 0.8f},
    {6.5f, {0.20f, 0.30f, 0.56f}, {0.98f, 0.62f, 0.42f}, {0.22f, 0.20f, 0.24f}, {1.0f, 0.70f, 0.45f, 1.0f},
     {1.0f, 0.70f, 0.50f}, 0.65f, {0.30f, 0.27f, 0.32f}, 0.35f},
    {9.0f, {0.18f, 0.42f, 0.82f}, {0.70f, 0.83f, 0.96f}, {0.30f, 0.36f, 0.42f}, {1.0f, 0.96f, 0.86f, 1.0f},
     {1.0f, 0.95f, 0.86f}, 1.0f, {0.40f, 0.43f, 0.50f}, 0.0f},
    {13.0f, {0.12f, 0.36f, 0.82f}, {0.66f, 0.81f, 0.97f}, {0.30f, 0.36f, 0.42f}, {1.0f, 0.98f, 0.92f, 1.0f},
     {1.0f, 0.98f, 0.92f}, 1.1f, {0.42f, 0.45f, 0.52f}, 0.0f},
    {16.5f, {0.18f, 0.38f, 0.76f}, {0.93f, 0.83f, 0.70f}, {0.32f, 0.34f, 0.38f}, {1.0f, 0.88f, 0.66f, 1.0f},
     {1.0f, 0.86f, 0.66f}, 0.95f, {0.40f, 0.40f, 0.46f}, 0.05f},
    {19.0f, {0.14f, 0.16f, 0.40f}, {0.98f, 0.48f, 0.26f}, {0.18f, 0.14f, 0.18f}, {1.0f, 0.55f, 0.30f, 1.0f},
     {1.0f, 0.58f, 0.36f}, 0.5f, {0.26f, 0.22f, 0.30f}, 0.35f},
    {21.0f, {0.02f, 0.03f, 0.09f}, {0.10f, 0.10f, 0.20f}, {0.04f, 0.04f, 0.08f}, {0.80f, 0.85f, 1.0f, 0.6f},
     {0.55f, 0.62f, 0.85f}, 0.22f, {0.08f, 0.09f, 0.14f}, 0.85f},
}};
// clang-format on

template <typename T>
T mixed(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

}  // namespace

DaySky DaySky::at(float hour, float sunHeading) {
    hour = std::fmod(std::fmod(hour, 24.0f) + 24.0f, 24.0f);
    // The two keys around the hour; after the last key it blends towards midnight of the next day.
    size_t i = 0;
    while (i + 1 < kKeys.size() && kKeys[i + 1].hour <= hour) ++i;
    const Key& a = kKeys[i];
    const Key& b = i + 1 < kKeys.size() ? kKeys[i + 1] : kKeys[0];
    const float bHour = i + 1 < kKeys.size() ? b.hour : 24.0f;
    const float t = std::clamp((hour - a.hour) / std::max(bHour - a.hour, 1e-3f), 0.0f, 1.0f);
    const float s = t * t * (3.0f - 2.0f * t);

    DaySky d;
    d.hour = hour;
    d.sky.name = "Sky " + clockText(hour);
    d.sky.zenithColor = glm::vec4(mixed(a.zenith, b.zenith, s), 1.0f);
    d.sky.horizonColor = glm::vec4(mixed(a.horizon, b.horizon, s), 1.0f);
    d.sky.groundColor = glm::vec4(mixed(a.ground, b.ground, s), 1.0f);
    d.sky.sunColor = mixed(a.disc, b.disc, s);
    d.lightColor = glm::vec4(mixed(a.light, b.light, s), 1.0f);
    d.lightIntensity = mixed(a.intensity, b.intensity, s);
    d.ambient = glm::vec4(mixed(a.ambient, b.ambient, s), 1.0f);
    d.waterDarkness = mixed(a.darkness, b.darkness, s);
    d.fogColor = d.sky.horizonColor;

    // The sun climbs from the horizon at 6:00 to 62° at noon and sets at 18:00; at night the moon
    // stands opposite, never lower than 20° so the scene keeps a light.
    const float dayAngle = (hour - 6.0f) / 12.0f * 3.14159265f;
    const float sunElevation = std::sin(dayAngle) * 62.0f;
    const float sunAzimuth = sunHeading + (hour - 12.0f) * 15.0f;  // 15° an hour, left to right
    const bool night = sunElevation < 2.0f;
    const float elevation = night ? std::max(20.0f, -sunElevation) : std::max(sunElevation, 3.0f);
    const float azimuth = night ? sunAzimuth + 180.0f : sunAzimuth;
    d.sky.sunSize = night ? 2.0f : 2.6f;
    d.sky.sunGlow = night ? 0.08f : 0.4f;
    // The light travels away from where it is seen.
    d.lightEuler = {elevation, azimuth + 180.0f, 0.0f};
    return d;
}

std::string DaySky::clockText(float hour) {
    hour = std::fmod(std::fmod(hour, 24.0f) + 24.0f, 24.0f);
    const int minutes = int(std::floor(hour * 60.0f + 0.5f)) % (24 * 60);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes / 60, minutes % 60);
    return buf;
}

void DaySky::apply(Light* light, Camera* camera) const {
    auto material = RenderSettings::skybox ? RenderSettings::skybox : std::make_shared<SkyMaterial>();
    *material = sky;
    RenderSettings::skybox = material;
    RenderSettings::ambientLight = ambient;
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Exponential;
    RenderSettings::fogDensity = fogDensity;
    RenderSettings::fogColor = fogColor;
    if (light) {
        light->transform()->setEulerAngles(lightEuler);
        light->color = lightColor;
        light->intensity = lightIntensity;
    }
    if (camera) camera->backgroundColor = sky.horizonColor;
    Registry::setFloat(Keys::kWaterDarkness, waterDarkness);
}
