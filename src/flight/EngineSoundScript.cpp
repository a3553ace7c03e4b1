#include "flight/EngineSoundScript.h"

#include <algorithm>
#include <cmath>

#include "flight/InputManager.h"
#include "flight/PlayFeed.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "progress/TimerUtil.h"

void EngineSoundScript::awake() {
    audioSource = gameObject()->getComponent<AudioSource>();
}

void EngineSoundScript::update() {
    if (!audioSource) return;
    if (PlayFeed::current().playFinished()) {
        // The engine winds down within a fraction of a second (real time: the win page pauses the game).
        audioSource->setVolume(audioSource->volume() * std::exp(-Time::unscaledDeltaTime() / kStopSeconds));
        return;
    }
    if (TimerUtil::paused()) {
        audioSource->setVolume(pausedVolume);
        audioSource->setPitch(idlePitch);
        return;
    }
    // Game time: the engine spools with the flight it drives.
    const float throttle = std::clamp(InputManager::forward, 0.0f, 1.0f);
    const float k = spoolSeconds > 0.0f ? 1.0f - std::exp(-Time::deltaTime() / spoolSeconds) : 1.0f;
    spooled_ += (throttle - spooled_) * k;
    audioSource->setVolume(idleVolume + (fullVolume - idleVolume) * spooled_);
    audioSource->setPitch(idlePitch + (fullPitch - idlePitch) * spooled_);
}
