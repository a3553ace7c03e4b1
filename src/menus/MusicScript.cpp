/*
 * Keeps one music component registered in a static reference: awake() claims that slot or gives
 * way to its holder, update() starts a late clip for the holder, and onDestroy() frees the slot.
 * The static pause() and resume() go through the same slot, and paused_ remembers the last wish
 * even while no clip has arrived.
 */
#include "menus/MusicScript.h"

#include "platform/GameObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

MusicScript* MusicScript::instance() {
    return instance_.get();
}

void MusicScript::awake() {
    if (MusicScript* kept = instance(); kept && kept != this) {
        // An earlier menu scene's music plays on; this copy goes with its object, without a note heard.
        if (auto* source = gameObject()->getComponent<AudioSource>()) {
            source->setPlayOnAwake(false);
            source->stop();
        }
        GameObject::destroy(gameObject());
        return;
    }
    instance_ = this;
    audioSource = gameObject()->getComponent<AudioSource>();
    if (audioSource) {
        audioSource->setSpatial(false);
        audioSource->setGroup(AudioSource::Group::Music);
    }
    GameObject::dontDestroyOnLoad(gameObject());
}

void MusicScript::update() {
    // A copy on its way out plays nothing.
    if (!lateClip || !audioSource || instance() != this) return;
    auto clip = lateClip();
    if (!clip) return;
    // Emptied once it has delivered, so later frames return early and the clip is not restarted.
    lateClip = nullptr;
    audioSource->setClip(std::move(clip));
    audioSource->play();
    if (paused_) audioSource->pause();
}

void MusicScript::onDestroy() {
    // A discarded copy is destroyed too, and must not unregister the one that was kept.
    if (instance() == this) instance_.reset();
}

void MusicScript::pause() {
    MusicScript* music = instance();
    if (!music) return;
    music->paused_ = true;
    if (music->audioSource) music->audioSource->pause();
}

void MusicScript::resume() {
    MusicScript* music = instance();
    if (!music) return;
    music->paused_ = false;
    if (!music->audioSource) return;
    AudioSource* source = music->audioSource;
    if (source->isPaused())
        source->unPause();
    else if (!source->isPlaying())
        source->play();
}

void MusicScript::resetForTests() {
    instance_.reset();
}
