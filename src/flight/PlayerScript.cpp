/*
 * Keeps a delayed call going: start() schedules soundEffectLoop() under the name exposed in the
 * constructor, and each run schedules the next.
 */
#include "flight/PlayerScript.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"

PlayerScript::PlayerScript() {
    exposeMethod("soundEffectLoop", &PlayerScript::soundEffectLoop);
}

void PlayerScript::start() {
    Time::setTimeScale(1.0f);
    if (!audioSource) audioSource = gameObject()->getComponent<AudioSource>();
    invoke("soundEffectLoop", float(Random::range(40, 50)));
}

void PlayerScript::soundEffectLoop() {
    if (!planeLoopSoundEffects.empty() && audioSource) {
        // The upper bound is exclusive, so three clips give indices 0 to 2.
        const auto& clip = planeLoopSoundEffects[size_t(Random::range(0, int(planeLoopSoundEffects.size())))];
        if (clip) audioSource->playOneShot(clip);
    }
    // Scheduled even when nothing played, so clips added later still get their turn.
    invoke("soundEffectLoop", float(Random::range(40, 60)));
}
