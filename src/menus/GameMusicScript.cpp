/*
 * Runs the pause music from one per-frame update: the fade moves the volume a little each frame,
 * while audioSwitcher() runs on a frame count and decides whether the source plays.
 */
#include "menus/GameMusicScript.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "progress/TimerUtil.h"

void GameMusicScript::update() {
    if (audioSource && audioSource->enabled() && audioSource->volume() < fullVolume_) {
        // With fullVolume_ 0.8, a 1.5 s fade and a 0.015 s frame, the step is 0.008. Unscaled time
        // is needed because the scaled clock stands still in a pause.
        const float step = fadeSeconds > 0.0f ? fullVolume_ * Time::unscaledDeltaTime() / fadeSeconds : 1.0f;
        audioSource->setVolume(std::min(fullVolume_, audioSource->volume() + step));
    }
    ++counter;
    if (counter % 30 == 0) {
        audioSwitcher();
        counter = 1;
    }
}

void GameMusicScript::audioSwitcher() {
    if (!audioSource) {
        audioSource = gameObject()->getComponent<AudioSource>();
        // Read before the first fade sets the volume to 0, or the fade would have no target.
        if (audioSource) fullVolume_ = audioSource->volume();
    }
    if (!audioSource) return;
    if (lateClip)
        if (auto clip = lateClip()) {
            audioSource->setClip(std::move(clip));
            lateClip = nullptr;
        }
    const bool on = TimerUtil::paused();
    // Tested before setEnabled(), so only a switch from off to on restarts the fade, not each
    // later check in the same pause.
    if (on && !audioSource->enabled()) audioSource->setVolume(0.0f);  // fades in from silence
    audioSource->setEnabled(on);
}
