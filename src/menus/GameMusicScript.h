#pragma once
// The game scene's own music: its audio source is switched on only while the game is paused (the
// pause, take-a-job, death and win pages). The check runs every 29 frames, so the music starts and
// stops within 29 frames of a pause or a resume.
#include "platform/Component.h"

class AudioSource;

class GameMusicScript : public Component {
  public:
    AudioSource* audioSource = nullptr;  // its own, taken on the first switch
    int counter = 1;

    // Enables the audio source exactly while the game is paused (time scale not above 0).
    void audioSwitcher();

  protected:
    void update() override;
};
