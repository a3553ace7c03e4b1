#include "world/SunLightScript.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkyMaterial.h"
#include "platform/render/WaterSurface.h"
#include "progress/Registry.h"
#include "world/DayTimeModel.h"
#include "world/WorldFeed.h"

namespace {
// The flare shows only while the sun stands high enough: from 06:28:48 to 17:31:12.
constexpr float kFlareMinHeight = 0.27f;
}  // namespace

SunLightScript::SunLightScript() {
    exposeMethod("updateSun", &SunLightScript::updateSun);
    exposeMethod("updateCameraColorForWater", &SunLightScript::updateCameraColorForWater);
    exposeMethod("updateWind", &SunLightScript::updateWind);
}

void SunLightScript::awake() {
    thisTransform = transform();
    if (Light* light = sun.get()) {
        sumMaxIntensity = light->intensity;
        defaultFlare = light->flare;
    }
    windAudioSource = gameObject()->getComponent<AudioSource>();
}

void SunLightScript::start() {
    // The sea reads the value this script publishes.
    WaterSurface::setDarknessSource([] { return Registry::getFloat("waterDarkness"); });
    invokeRepeating("updateSun", 0.0f, updateSunInterval);
    invokeRepeating("updateCameraColorForWater", 0.0f, updateSunInterval);
    invokeRepeating("updateWind", 0.0f, 0.1f);
}

size_t SunLightScript::skyIndex(float a, size_t count) {
    if (count == 0) return 0;
    const float i = std::floor(std::clamp(a, 0.0f, 1.0f) * float(count));
    return std::min(size_t(std::max(i, 0.0f)), count - 1);
}

void SunLightScript::updateSun() {
    const float a = DayTimeModel::instance().getDayTimeParameter(WorldFeed::current().currentLevel());
    const float b = sunHeight(a);
    if (Light* light = sun.get()) {
        light->intensity = sumMaxIntensity * 2.0f * b;
        light->flare = b >= kFlareMinHeight ? defaultFlare : nullptr;
    }
    if (Transform* t = thisTransform.get())
        t->setEulerAngles({20.0f + 2.0f * b * 20.0f, (a - 0.5f) * 360.0f, 0.0f});
    if (!skyBoxeMaterials.empty()) {
        RenderSettings::skybox = skyBoxeMaterials[skyIndex(a, skyBoxeMaterials.size())];
        // The far sea fades into the horizon of the hour.
        if (RenderSettings::skybox) RenderSettings::fogColor = RenderSettings::skybox->horizonColor;
    }
    RenderSettings::ambientLight =
        glm::vec4(glm::mix(nightAmbient, dayAmbient, std::clamp(2.0f * b, 0.0f, 1.0f)), 1.0f);
}

void SunLightScript::updateCameraColorForWater() {
    const float a = DayTimeModel::instance().getDayTimeParameter(WorldFeed::current().currentLevel());
    Registry::setFloat("waterDarkness", 1.0f - 2.0f * sunHeight(a));
}

float SunLightScript::windVolumeStep(float volume, float percent) {
    // A free flight's strength may be drawn negative; its wind blows as hard as the positive one (the
    // model draws the vector from the same range), so it is heard as loud.
    const float h = std::fabs(percent) / 100.0f;
    // A strong wind is heard at once; under a quarter it only eases in.
    if (h >= 0.25f) volume = std::clamp(h + 0.2f, 0.0f, 1.0f);
    const float target = std::clamp(h - 0.1f, 0.0f, 1.0f) * 0.6f;
    return volume + (target - volume) * 0.1f;
}

void SunLightScript::updateWind() {
    DayTimeModel& model = DayTimeModel::instance();
    const Level* level = WorldFeed::current().currentLevel();
    // Read twice, as the volume and the name each ask for it (in free flight each read advances the
    // wind by one step).
    const int forVolume = model.getWindPercentage(level);
    WorldFeed::current().publishWeather(DayTimeModel::getWindName(float(model.getWindPercentage(level))));
    if (AudioSource* source = windAudioSource.get())
        source->setVolume(windVolumeStep(source->volume(), float(forVolume)));
}
