/*
 * Compares the wanted gear position with the last one handled and starts one animation per change.
 */
#include "flight/AnimateGear.h"

#include "flight/InputManager.h"
#include "platform/GameObject.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"

void AnimateGear::awake() {
    anim = gameObject()->getComponent<Animator>();
}

void AnimateGear::update() {
    const bool down = InputManager::landingGear;
    if (opened == down) return;
    if (anim) {
        anim->setTrigger(down ? "open" : "close");
    } else if (auto* animation = gameObject()->getComponent<Animation>()) {
        animation->play(down ? "gearDown" : "gearUp");
    }
    // Recorded even when there is nothing to animate, so the same change is not handled again.
    opened = down;
}
