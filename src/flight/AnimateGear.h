#pragma once
// Plays the landing gear's retraction and extension when InputManager::landingGear changes: the
// animator's trigger "open" or "close", or without an animator the clip "gearDown" or "gearUp". It starts
// as opened, so a gear that is down at the start plays nothing.
#include "platform/Component.h"

class Animator;

class AnimateGear : public Component {
  public:
    Animator* anim = nullptr;  // may be absent
    bool opened = true;

  protected:
    void awake() override;
    void update() override;
};
