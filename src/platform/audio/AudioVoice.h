#pragma once
// One playing sound: a clip on one OpenAL source, or, when there is no sound device (or no source was
// free), a silent stand-in whose playhead the audio system advances by the frame time, so game code
// sees the same isPlaying and time either way. Owned by an AudioSource; not for game code.
#include <memory>

#include <glm/glm.hpp>

class AudioClip;
class AudioSystem;

class AudioVoice {
  public:
    struct Params {
        float gain = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool spatial = false;        // false: flat (no position, no distance attenuation)
        glm::vec3 position{0.0f};    // world position, metres (engine axes)
        float minDistance = 1.0f;    // metres; full volume inside
        float maxDistance = 500.0f;  // metres; no further attenuation beyond
    };

    // `system` may be null or without a device: the voice is then silent.
    explicit AudioVoice(AudioSystem* system);
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;
    ~AudioVoice();

    // Starts `clip` from `offset` seconds (restarts when already playing).
    void play(std::shared_ptr<AudioClip> clip, float offset = 0.0f);
    void pause();
    // Continues a paused voice where it stopped; nothing when it is not paused.
    void resume();
    void stop();
    bool playing() const;
    bool paused() const;
    // Playhead in seconds within the clip.
    float time() const;
    void setTime(float seconds);
    void setParams(const Params& params);
    const Params& params() const { return params_; }
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }

    // Silent voices: advance the playhead by `dt` real seconds.
    void advance(float dt);

  private:
    enum class State { Stopped, Playing, Paused };
    void applyParams();

    AudioSystem* system_;
    unsigned source_ = 0;  // OpenAL source name, 0 when silent
    std::shared_ptr<AudioClip> clip_;
    Params params_;
    // The silent stand-in's state.
    State state_ = State::Stopped;
    float position_ = 0.0f;
};
