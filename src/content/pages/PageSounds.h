#pragma once
// Plays the pages' and the session's sounds in the game scene with the interface clicks made in code
// (the session's clip names: "buttonClick", "pauseSound", "winSound", ...), on one flat source. The
// menu music's pause and resume are logged until the music exists.
#include "platform/Component.h"
#include "session/SessionSounds.h"

class AudioSource;

class PageSounds : public Component, public SessionSounds {
  public:
    ~PageSounds() override;
    void playSound(const std::string& clip) override;

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    AudioSource* source_ = nullptr;
};
