/*
 * Turns the clip names the session asks for into the names of made sounds and plays them as
 * one-shots, so sounds may overlap on one non-spatial source. Waking finds or adds that source and
 * then installs the object as the current SessionSounds, so the source is ready before a request
 * can arrive.
 */
#include "content/pages/PageSounds.h"

#include "content/sounds/Sounds.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"

namespace {
const char* soundFor(const std::string& clip) {
    if (clip == SessionSounds::buttonClick) return "click";
    if (clip == SessionSounds::buttonClick2) return "click2";
    if (clip == SessionSounds::buttonClick3) return "click3";
    if (clip == SessionSounds::buttonClickFail) return "click_fail";
    if (clip == SessionSounds::pauseSound) return "pause";
    if (clip == SessionSounds::winSound) return "win";
    if (clip == SessionSounds::checkPointSound) return "checkpoint";
    return nullptr;
}
}  // namespace

PageSounds::~PageSounds() {
    // Only the installed object uninstalls itself, so a late teardown leaves a successor's
    // installation in place.
    if (&SessionSounds::current() == this) SessionSounds::install(nullptr);
}

void PageSounds::awake() {
    source_ = gameObject()->getComponent<AudioSource>();
    if (!source_) source_ = gameObject()->addComponent<AudioSource>();
    source_->setSpatial(false);
    SessionSounds::install(this);
}

void PageSounds::onDestroy() {
    if (&SessionSounds::current() == this) SessionSounds::install(nullptr);
}

void PageSounds::playSound(const std::string& clip) {
    const char* name = soundFor(clip);
    if (!name) {
        Log::warn("sound: no clip \"{}\"", clip);
        return;
    }
    if (auto sound = Sounds::get(name)) source_->playOneShot(sound);
}
