#pragma once
// On the aircraft: sets the time scale to 1 when the flight starts, and every 40 to 59 s (the first
// time 40 to 49 s) plays one of the flight's ambient sounds, drawn at random.
#include <memory>
#include <vector>

#include "platform/Component.h"

class AudioClip;
class AudioSource;

class PlayerScript : public Component {
  public:
    PlayerScript();
    // The sounds drawn from (the game's plane loop sound effects); none: silence.
    std::vector<std::shared_ptr<AudioClip>> planeLoopSoundEffects;
    // Where they play; found on the aircraft when not set.
    AudioSource* audioSource = nullptr;

    void soundEffectLoop();

  protected:
    void start() override;
};
