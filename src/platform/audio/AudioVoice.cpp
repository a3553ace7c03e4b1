/*
 * Drives one sound through either of two paths, chosen once when the constructor asks the system
 * for an OpenAL source. With a source, OpenAL holds the real playhead and state, and the queries
 * ask it. Without one, state_ and position_ stand in and advance() moves them. Parameters are kept
 * in params_ and sent again on each play, so they may be set before or during playback.
 */
#include "platform/audio/AudioVoice.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"

AudioVoice::AudioVoice(AudioSystem* system) : system_(system) {
    if (system_) source_ = system_->acquireSource();
}

AudioVoice::~AudioVoice() {
    // Calls back into the system, which must therefore outlive any voice that holds a source.
    if (source_ && system_) system_->releaseSource(source_);
}

void AudioVoice::play(std::shared_ptr<AudioClip> clip, float offset) {
    clip_ = std::move(clip);
    if (!clip_) {
        stop();
        return;
    }
    state_ = State::Playing;
    position_ = std::clamp(offset, 0.0f, clip_->length());
    if (!source_) return;
    // OpenAL refuses a new buffer on a playing or paused source, so it is stopped first.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, ALint(system_->bufferFor(*clip_)));
    applyParams();
    // An offset set on a stopped source takes effect at the next alSourcePlay.
    alSourcef(source_, AL_SEC_OFFSET, position_);
    alSourcePlay(source_);
}

void AudioVoice::pause() {
    if (state_ == State::Playing) state_ = State::Paused;
    // With a source, playing() asks OpenAL and ignores state_, so the change just above does not
    // defeat this test.
    if (source_ && playing()) alSourcePause(source_);
}

void AudioVoice::resume() {
    if (state_ == State::Paused) state_ = State::Playing;
    // Playing an already playing source would restart it from the beginning, hence the paused()
    // test.
    if (source_ && paused()) alSourcePlay(source_);
}

void AudioVoice::stop() {
    state_ = State::Stopped;
    position_ = 0.0f;
    if (source_) alSourceStop(source_);
}

bool AudioVoice::playing() const {
    if (!source_) return state_ == State::Playing;
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

bool AudioVoice::paused() const {
    if (!source_) return state_ == State::Paused;
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PAUSED;
}

float AudioVoice::time() const {
    if (!source_) return position_;
    if (!playing() && !paused()) return 0.0f;
    ALfloat seconds = 0.0f;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioVoice::setTime(float seconds) {
    if (!clip_) return;
    position_ = std::clamp(seconds, 0.0f, clip_->length());
    if (source_) alSourcef(source_, AL_SEC_OFFSET, position_);
}

void AudioVoice::setParams(const Params& params) {
    params_ = params;
    applyParams();
}

void AudioVoice::applyParams() {
    if (!source_) return;
    alSourcef(source_, AL_GAIN, std::max(0.0f, params_.gain));
    alSourcef(source_, AL_PITCH, params_.pitch);
    alSourcei(source_, AL_LOOPING, params_.loop ? AL_TRUE : AL_FALSE);
    if (params_.spatial) {
        // OpenAL is right handed with -z ahead; the engine looks along +z, so z changes sign.
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(source_, AL_POSITION, params_.position.x, params_.position.y, -params_.position.z);
        alSourcef(source_, AL_REFERENCE_DISTANCE, std::max(0.01f, params_.minDistance));
        alSourcef(source_, AL_MAX_DISTANCE, std::max(params_.minDistance, params_.maxDistance));
        alSourcef(source_, AL_ROLLOFF_FACTOR, 1.0f);
    } else {
        // A flat sound sits at the listener's own origin and moves with it; zero rolloff switches
        // off distance attenuation.
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
    }
}

void AudioVoice::advance(float dt) {
    if (source_ || state_ != State::Playing || !clip_) return;
    const float length = clip_->length();
    position_ += dt * params_.pitch;
    if (position_ < length) return;
    if (params_.loop && length > 0.0f) {
        // The overshoot carries into the next round: in a 2 s loop, 2.15 s becomes 0.15 s. The
        // length test above keeps fmod from dividing by zero.
        position_ = std::fmod(position_, length);
    } else {
        state_ = State::Stopped;
        position_ = 0.0f;
    }
}
