/*
 * Compares the throttle with a threshold each frame and acts only on a crossing, remembered in
 * afterBurnersOn, so the clip is not restarted every frame. The renderers gathered at awake are
 * switched even without an audio source; the volume is then set every frame.
 */
#include "flight/ActivateAB.h"

#include "flight/InputManager.h"
#include "flight/PlayFeed.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleRenderer.h"
#include "progress/TimerUtil.h"

void ActivateAB::awake() {
    renderers.clear();
    for (auto* r : gameObject()->getComponentsInChildren<MeshRenderer>(true)) renderers.push_back(r);
    for (auto* r : gameObject()->getComponentsInChildren<ParticleRenderer>(true)) renderers.push_back(r);
    thisAudioSource = gameObject()->getComponent<AudioSource>();
}

void ActivateAB::setRenderers(bool enabled) {
    // The list is gathered once, so entries destroyed since then are skipped.
    for (Component* r : renderers)
        if (r && !r->isDestroyed()) r->setEnabled(enabled);
}

void ActivateAB::update() {
    const float forward = InputManager::forward;
    if (!afterBurnersOn && forward >= afterburnersMinForwardValue) {
        afterBurnersOn = true;
        if (thisAudioSource) {
            thisAudioSource->setClip(audioAB);
            thisAudioSource->play();
        }
        setRenderers(true);
    }
    if (afterBurnersOn && forward < afterburnersMinForwardValue) {
        afterBurnersOn = false;
        if (thisAudioSource) {
            thisAudioSource->setClip(audioNormal);
            thisAudioSource->play();
        }
        setRenderers(false);
    }
    if (!thisAudioSource) return;
    // With volumeScale 0.7 the volume runs from 0.35 at idle to 0.85 at full throttle.
    thisAudioSource->setVolume(TimerUtil::paused() ? 0.22f : volumeScale * 0.5f + forward * 0.5f);
    // Comes last so that it overrides the paused volume too.
    if (PlayFeed::current().playFinished()) thisAudioSource->setVolume(0.0f);
}
