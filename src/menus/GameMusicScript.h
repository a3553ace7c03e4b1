#pragma once
// The game scene's own music: its audio source is switched on only while the game is paused (the
// pause, take-a-job, death and win pages). The check runs every 29 frames, so the music starts and
// stops within 29 frames of a pause or a resume. Each time it comes on it fades in over fadeSeconds of
// real time (the game stands still), up to the volume its source had when the script found it, so a
// loop that starts in the middle of a held chord does not start with a click.
#include <functional>
#include <memory>

#include "platform/Component.h"

class AudioClip;
class AudioSource;

class GameMusicScript : public Component {
  public:
    AudioSource* audioSource = nullptr;  // its own, taken on the first switch
    int counter = 1;
    float fadeSeconds = 1.5f;
    // A clip made after the scene was built, asked at each switch until it gives one (empty: the
    // source's own clip).
    std::function<std::shared_ptr<AudioClip>()> lateClip;

    // The volume the source fades in to (its volume when the script took it).
    float fullVolume() const { return fullVolume_; }

    // Enables the audio source exactly while the game is paused (time scale not above 0).
    void audioSwitcher();

  protected:
    void update() override;

  private:
    float fullVolume_ = 1.0f;
};
