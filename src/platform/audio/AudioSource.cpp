/*
 * Turns a source's settings into parameters for its voices: one main voice for the clip and a
 * bounded list for one-shots. Setters store a value, clamped where it has a range, and push it
 * through applyParams at once, while syncVoices does so for what changes from outside, namely the
 * object's position and the group volumes. Group volumes are shared by all sources, and a revision
 * counter tells each source when to apply them again. Voices are created on first use and released
 * before the source unregisters from the audio system.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioVoice.h"

namespace {
struct Groups {
    // Indexed by the Group value, so a new group needs another entry here and in
    // resetGroupsForTests.
    float volume[2] = {1.0f, 1.0f};
    // Starts above the 0 in groupsSeen_, so a source that has applied nothing yet does so at its
    // first sync.
    unsigned revision = 1;  // goes up on every change; sources re-apply their gain when it moved
};
Groups& groups() {
    static Groups g;
    return g;
}
}  // namespace

void AudioSource::setGroupVolume(Group group, float volume) {
    float& v = groups().volume[int(group)];
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    if (v == clamped) return;
    v = clamped;
    ++groups().revision;
}

float AudioSource::groupVolume(Group group) {
    return groups().volume[int(group)];
}

void AudioSource::resetGroupsForTests() {
    groups().volume[0] = groups().volume[1] = 1.0f;
    ++groups().revision;
}

// Defined here, like the destructor, because the header only declares AudioVoice and unique_ptr
// needs the full type to delete one.
AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    // Voices return their device sources to the system, which outlives its world's components.
    oneShots_.clear();
    main_.reset();
    if (system_) system_->unregisterSource(this);
}

// Looks the system up just once, even when none is found. After onDestroy or detachFromSystem,
// bound_ stays true, so this returns null and does not register again.
AudioSystem* AudioSource::bind() {
    if (!bound_) {
        bound_ = true;
        if (gameObject()) system_ = gameObject()->world().system<AudioSystem>();
        if (system_) system_->registerSource(this);
    }
    return system_;
}

void AudioSource::awake() {
    bind();
}

void AudioSource::onEnable() {
    if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    stop();
    oneShots_.clear();
    main_.reset();
    if (system_) system_->unregisterSource(this);
    system_ = nullptr;
}

// Does not unregister, since the system itself is letting go; clearing system_ also keeps the
// destructor from calling it later.
void AudioSource::detachFromSystem() {
    oneShots_.clear();
    main_.reset();
    system_ = nullptr;
}

// Setting the same clip leaves it playing. A different one stops the main voice and waits for
// play; one-shots carry on.
void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    if (main_) main_->stop();
    clip_ = std::move(clip);
}

void AudioSource::play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    if (!main_) main_ = std::make_unique<AudioVoice>(bind());
    // Parameters go in before playback, so the voice starts with the current gain and position.
    applyParams();
    main_->play(clip_, 0.0f);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    AudioSystem* system = bind();
    // The list stays in starting order: reuse a finished voice, else add one, else take the oldest.
    auto finished = std::find_if(oneShots_.begin(), oneShots_.end(),
                                 [](const OneShot& s) { return !s.voice->playing() && !s.voice->paused(); });
    if (finished != oneShots_.end()) {
        // Moves the finished voice to the back and keeps the others in order: with B finished, A B
        // C becomes A C B, and B is reused. A paused voice does not count as finished.
        std::rotate(finished, finished + 1, oneShots_.end());
    } else if (int(oneShots_.size()) < kMaxOneShots) {
        oneShots_.push_back(OneShot{std::make_unique<AudioVoice>(system), 1.0f});
    } else {
        // All 12 voices are busy, so the oldest moves from front to back and its sound is
        // replaced.
        std::rotate(oneShots_.begin(), oneShots_.begin() + 1, oneShots_.end());
    }
    OneShot& slot = oneShots_.back();
    slot.volumeScale = std::max(0.0f, volumeScale);
    applyParams();
    slot.voice->play(std::move(clip), 0.0f);
}

void AudioSource::pause() {
    if (main_) main_->pause();
    for (auto& s : oneShots_) s.voice->pause();
}

void AudioSource::unPause() {
    if (main_) main_->resume();
    for (auto& s : oneShots_) s.voice->resume();
}

void AudioSource::stop() {
    if (main_) main_->stop();
    for (auto& s : oneShots_) s.voice->stop();
}

bool AudioSource::isPlaying() const {
    return main_ && main_->playing();
}
int AudioSource::playingOneShots() const {
    return int(std::count_if(oneShots_.begin(), oneShots_.end(),
                             [](const OneShot& s) { return s.voice->playing(); }));
}
bool AudioSource::isPaused() const {
    return main_ && main_->paused();
}
float AudioSource::time() const {
    return main_ ? main_->time() : 0.0f;
}

// Has no effect before the first play, when there is no main voice yet.
void AudioSource::setTime(float seconds) {
    if (main_) main_->setTime(seconds);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    applyParams();
}

void AudioSource::setPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.25f, 4.0f);
    applyParams();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    applyParams();
}

void AudioSource::setGroup(Group group) {
    group_ = group;
    applyParams();
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    applyParams();
}

void AudioSource::setSpatial(bool spatial) {
    spatial_ = spatial;
    applyParams();
}

void AudioSource::setDistances(float minDistance, float maxDistance) {
    // The minimum is settled first because the maximum is held to at least that: (5, 2) becomes 5
    // and 5.
    minDistance_ = std::max(0.01f, minDistance);
    maxDistance_ = std::max(minDistance_, maxDistance);
    applyParams();
}

void AudioSource::applyParams() {
    AudioVoice::Params p;
    groupsSeen_ = groups().revision;
    p.gain = mute_ ? 0.0f : volume_ * groupVolume(group_);
    p.pitch = pitch_;
    p.loop = loop_;
    p.spatial = spatial_;
    p.position = transform() ? transform()->position() : glm::vec3(0.0f);
    p.minDistance = minDistance_;
    p.maxDistance = maxDistance_;
    if (main_) main_->setParams(p);
    // One-shots never loop, whatever the source does. Their own scale multiplies the shared gain:
    // volume 0.5 in a group at 0.8 gives 0.4, and a scale of 0.5 makes it 0.2.
    p.loop = false;
    for (auto& s : oneShots_) {
        AudioVoice::Params q = p;
        q.gain = p.gain * s.volumeScale;
        s.voice->setParams(q);
    }
}

void AudioSource::syncVoices(float dt) {
    // A flat source can skip this while the group volumes stand still, because its setters have
    // already applied their changes.
    if (spatial_ || groupsSeen_ != groups().revision) applyParams();
    if (main_) main_->advance(dt);
    for (auto& s : oneShots_) s.voice->advance(dt);
}
