/*
 * Maps the shared throttle to the propeller animation's speed each frame; without an Animator it
 * does nothing.
 */
#include "flight/PlanePropellerScript.h"

#include <algorithm>

#include "flight/InputManager.h"
#include "platform/GameObject.h"
#include "platform/anim/Animator.h"

void PlanePropellerScript::awake() {
    anim = gameObject()->getComponent<Animator>();
    if (anim) anim->applyRootMotion = false;
}

void PlanePropellerScript::update() {
    if (!anim) return;
    const float forward = InputManager::forward;
    // A throttle of 0.1 plays at 0.3, 0.6 at 0.6.
    anim->speed = forward <= 0.02f ? 0.0f : std::clamp(forward, 0.3f, 1.0f);
}
