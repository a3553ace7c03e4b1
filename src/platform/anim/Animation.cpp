/*
 * Keeps clips and their names in two parallel lists, plus at most one playing clip with its own
 * clock. Starting a clip poses the object at time zero at once; after that update passes the
 * frame's time to step, which moves the clock and samples the clip onto the transform.
 */
#include "platform/anim/Animation.h"

#include "platform/Time.h"

// A clip that is replaced while playing goes on to its end, because playing_ shares ownership of
// it.
void Animation::addClip(std::shared_ptr<AnimationClip> c, const std::string& name) {
    if (!c) return;
    const std::string key = name.empty() ? c->name : name;
    for (size_t i = 0; i < clips_.size(); ++i) {
        if (names_[i] == key) {
            clips_[i] = std::move(c);
            return;
        }
    }
    clips_.push_back(std::move(c));
    names_.push_back(key);
}

AnimationClip* Animation::getClip(const std::string& name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (names_[i] == name) return clips_[i].get();
    return nullptr;
}

bool Animation::play(const std::string& name) {
    std::shared_ptr<AnimationClip> chosen;
    if (name.empty()) {
        chosen = clip;
    } else {
        for (size_t i = 0; i < clips_.size(); ++i)
            if (names_[i] == name) chosen = clips_[i];
        // The default clip can be played by name without being added; an added clip of the same
        // name wins.
        if (!chosen && clip && clip->name == name) chosen = clip;
    }
    if (!chosen) return false;
    playing_ = chosen;
    playingName_ = name.empty() ? chosen->name : name;
    time_ = 0.0f;
    playing_->sample(transform(), 0.0f);
    return true;
}

void Animation::stop() {
    playing_.reset();
    playingName_.clear();
    time_ = 0.0f;
}

bool Animation::isPlaying(const std::string& name) const {
    return playing_ && playingName_ == name;
}

void Animation::start() {
    // A clip started before this point is left running.
    if (playAutomatically && clip && !playing_) play();
}

void Animation::update() {
    step(Time::deltaTime());
}

void Animation::step(float deltaTime) {
    if (!playing_) return;
    time_ += deltaTime * speed;
    const float len = playing_->length();
    // With length 2, a clock at 1.98 and a step of 0.05 give 2.03: the pose is taken at 2, then
    // stop clears the clock, so time() reads 0 afterwards.
    if (!playing_->looping() && time_ >= len) {
        // The last pose stays; the clip is done.
        playing_->sample(transform(), len);
        stop();
        return;
    }
    playing_->sample(transform(), time_);
}
