#pragma once
// The engine's sound of an aircraft without an afterburner (the afterburner's ActivateAB drives its
// own): a looped source whose volume and pitch follow the throttle, spooling up and down with the
// engine's lag, so the idle is heard from the start and full power is louder and higher. While the game
// is paused the engine is heard faintly at its idle note; once the play is won or lost it winds down to
// silence.
#include "platform/Component.h"

class AudioSource;

class EngineSoundScript : public Component {
  public:
    static constexpr float kStopSeconds = 0.12f;  // time constant of the wind-down at the play's end (s)

    AudioSource* audioSource = nullptr;  // its own, taken when it is created
    float idleVolume = 0.35f;            // at throttle 0 (0..1)
    float fullVolume = 0.85f;            // at throttle 1
    float pausedVolume = 0.12f;          // while the game is paused
    float idlePitch = 0.75f;             // playback speed at throttle 0
    float fullPitch = 1.2f;              // at throttle 1
    float spoolSeconds = 0.8f;           // time constant of the engine's answer to the throttle (s)

    // The throttle the sound has spooled to, 0..1.
    float spooled() const { return spooled_; }

  protected:
    void awake() override;
    void update() override;

  private:
    float spooled_ = 0.0f;
};
