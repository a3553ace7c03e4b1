/*
 * Freezes game time and sound behind a counted hold. Each hold() needs its own release(); in
 * between, keep() picks up values that other code has set, so the last release returns to the
 * newest ones.
 */
#include "services/ServicePause.h"

#include "platform/Time.h"
#include "platform/audio/AudioListener.h"

namespace {
struct State {
    int holds = 0;
    float timeScale = 1.0f;
    float volume = 1.0f;
    bool clampNext = false;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void ServicePause::hold() {
    State& s = state();
    // Only the first hold saves; a second would save the zeros set below, and the game would stay
    // frozen after the release.
    if (s.holds++ > 0) return;
    s.timeScale = Time::timeScale();
    s.volume = AudioListener::volume();
    Time::setTimeScale(0.0f);
    AudioListener::setVolume(0.0f);
}

void ServicePause::release() {
    State& s = state();
    // A release without a hold is ignored, so the count never drops below 0.
    if (s.holds == 0) return;
    if (--s.holds > 0) return;
    Time::setTimeScale(s.timeScale);
    AudioListener::setVolume(s.volume);
    s.clampNext = true;
}

bool ServicePause::held() {
    return state().holds > 0;
}

void ServicePause::keep() {
    State& s = state();
    if (s.holds == 0) return;
    // Nonzero means other code set it during the hold: with 0.5 saved and 1 found, 1 is saved and
    // time stops again.
    if (Time::timeScale() != 0.0f) {
        s.timeScale = Time::timeScale();
        Time::setTimeScale(0.0f);
    }
    if (AudioListener::volume() != 0.0f) {
        s.volume = AudioListener::volume();
        AudioListener::setVolume(0.0f);
    }
}

bool ServicePause::takeResumeClamp() {
    const bool clamp = state().clampNext;
    state().clampNext = false;
    return clamp;
}

void ServicePause::resetForTests() {
    state() = {};
}
