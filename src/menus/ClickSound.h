#pragma once
// Gives one on-screen button its own click: when the button of its object's name is clicked, `sound`
// plays through SoundEffects. The click is not consumed, so the page that handles the button still acts
// on it (and may play a sound of its own as well).
#include <memory>
#include <string>

#include "platform/Component.h"

class AudioClip;

class ClickSound : public Component {
  public:
    std::shared_ptr<AudioClip> sound;  // set by the scene

  protected:
    void awake() override;
    void update() override;

  private:
    std::string objectName_;  // its object's name, taken when it is created
};
