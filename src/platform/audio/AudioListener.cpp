/*
 * Keeps a global list of the enabled listeners, whose last entry is the one heard, and the master
 * volume. The list holds plain pointers, so the component callbacks must take each listener out
 * before it dies.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace {
std::vector<AudioListener*> gEnabled;  // in order of enabling; the last one is heard
float gVolume = 1.0f;
}  // namespace

AudioListener* AudioListener::active() {
    return gEnabled.empty() ? nullptr : gEnabled.back();
}
float AudioListener::volume() {
    return gVolume;
}
void AudioListener::setVolume(float volume) {
    gVolume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioListener::resetForTests() {
    gEnabled.clear();
    gVolume = 1.0f;
}

// Removing before adding prevents duplicates and moves a re-enabled listener to the end, where it
// is heard.
void AudioListener::onEnable() {
    gEnabled.erase(std::remove(gEnabled.begin(), gEnabled.end(), this), gEnabled.end());
    gEnabled.push_back(this);
    if (gEnabled.size() == 2)
        Log::warn("Audio: two audio listeners are enabled; \"{}\" is heard", gameObject()->name());
}

void AudioListener::onDisable() {
    gEnabled.erase(std::remove(gEnabled.begin(), gEnabled.end(), this), gEnabled.end());
}

void AudioListener::onDestroy() {
    onDisable();
}
