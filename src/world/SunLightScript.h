#pragma once
// The sky of the hour: turns and dims the sun, switches its flare and the sky material, tints the
// ambient light and the fog, publishes "waterDarkness" for the sea, and drives the wind sound and the
// cockpit's wind name. Sits on the sun's pivot object, whose audio source plays the wind loop.
//
// Schedules (game time, first at once): updateSun and updateCameraColorForWater every
// `updateSunInterval` s, updateWind every 0.1 s. The hour and the wind are the day-time model's for
// the level being flown.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

class AudioSource;
class Light;
class Transform;
struct LensFlare;
struct SkyMaterial;

class SunLightScript : public Component {
  public:
    SunLightScript();

    Ref<Light> sun;                                              // set in the scene
    std::vector<std::shared_ptr<SkyMaterial>> skyBoxeMaterials;  // midnight first, in the order of the day
    float updateSunInterval = 2.0f;                              // s
    // Ambient light at midnight and at noon, mixed by the sun's height (scene content).
    glm::vec3 nightAmbient{0.05f, 0.06f, 0.10f};
    glm::vec3 dayAmbient{0.38f, 0.40f, 0.45f};

    // Taken when the component is created.
    float sumMaxIntensity = 1.0f;
    std::shared_ptr<LensFlare> defaultFlare;
    Ref<Transform> thisTransform;
    Ref<AudioSource> windAudioSource;

    void updateSun();
    void updateCameraColorForWater();
    void updateWind();

    // 0 at midnight, 0.5 at noon, from the day-time parameter a (0..1).
    static float sunHeight(float a) { return a <= 0.5f ? a : 1.0f - a; }
    // The wind sound's volume after one 0.1-s step at `percent` (its size: -60 sounds as 60), from
    // `volume`.
    static float windVolumeStep(float volume, float percent);
    // The sky material of day-time parameter a among `count` (floor(a * count), kept in range).
    static size_t skyIndex(float a, size_t count);

  protected:
    void awake() override;
    void start() override;
};
