#pragma once
// The pilot's warnings, on the aircraft next to PlaneScript, as coloured lines on the message line with
// the warning sound: a flaps hint 2 s into the flight; every soundFrequency s a fast sink at or below
// maxHeight ("Altitide warning"); every 40 s the gear and flaps left down at height; every 10 s low
// engines while moving. The checks keep running for the aircraft's whole life, also after a crash.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/Component.h"

class AudioClip;
class AudioSource;
class PlaneScript;
class Rigidbody;

class PilotFeedbackScript : public Component {
  public:
    static inline const glm::vec4 kGreen{0.01f, 0.9f, 0.01f, 1.0f};
    static inline const glm::vec4 kRed{0.9f, 0.01f, 0.01f, 1.0f};

    float maxHeight = 2000.0f;             // metres; a fast sink at or below it is warned about
    std::shared_ptr<AudioClip> audioClip;  // the warning sound
    float soundFrequency = 0.5f;           // seconds between altitude checks
    // Where the warning sound plays; found on the aircraft when not set.
    AudioSource* audioSource = nullptr;

    Transform* thisTransform = nullptr;
    Rigidbody* thisRigidbody = nullptr;
    PlaneScript* planeScript = nullptr;

    PilotFeedbackScript();

    void showFlapsHint();
    void showLowAltitudeWarningsIfNeeded();
    void showHighAltitudeWarningsIfNeeded();
    void showThrustWarningsIfNeeded();

    // The gear and flaps reminder for a height, the gear and flaps state and the kind of gear; "" when
    // nothing is to be said.
    static std::string heightReminder(float worldY, bool gearDown, float flaps, bool retractableGear);

  protected:
    void awake() override;
    void start() override;

  private:
    void show(const std::string& text, const glm::vec4& color, float seconds, bool withSound);
};
