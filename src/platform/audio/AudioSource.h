#pragma once
// A sound emitter on a scene object. It plays one clip (play, pause, unPause, stop, loop, time) and,
// overlapping it, any number of one-shots (playOneShot) that the source's volume also scales. Flat by
// default; spatial sources sit at their object's position and fade with distance from the listener
// (full volume inside minDistance, inverse roll-off out to maxDistance).
//
// Disabling the component or its object stops everything it plays; enabling it again with playOnAwake
// plays its clip from the start. Without a sound device everything behaves the same, silently.
//
// Every source plays in a group (effects by default, or music) whose volume, shared by all the sources of
// the group, scales what it plays: the player's music and effects volume settings.
#include <memory>
#include <vector>

#include "platform/Component.h"

class AudioClip;
class AudioSystem;
class AudioVoice;

class AudioSource : public Component {
  public:
    // At most this many one-shots of one source sound at once; a new one replaces the oldest.
    static constexpr int kMaxOneShots = 12;

    enum class Group { Effects, Music };
    // The volume of every source of a group, 0..1 (1 by default). Sources follow a change within the frame.
    static void setGroupVolume(Group group, float volume);
    static float groupVolume(Group group);
    // Tests only: every group back at full volume.
    static void resetGroupsForTests();

    AudioSource();
    ~AudioSource() override;

    void setClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }

    // Plays the clip from the start (again, when it is already playing).
    void play();
    // Plays `clip` once on top of whatever the source plays, at volume × volumeScale.
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // Pauses the clip and the one-shots; unPause continues them where they stopped.
    void pause();
    void unPause();
    void resume() { unPause(); }
    // Stops the clip and the one-shots.
    void stop();
    // The clip (not the one-shots) is playing; false while paused.
    bool isPlaying() const;
    // How many one-shots are sounding now (paused ones not counted).
    int playingOneShots() const;
    bool isPaused() const;
    // Playhead of the clip in seconds.
    float time() const;
    void setTime(float seconds);

    float volume() const { return volume_; }
    void setVolume(float volume);  // 0..1
    float pitch() const { return pitch_; }
    // Playback speed factor: 1 plays the clip as made, 2 an octave up and twice as fast (0.25..4).
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    Group group() const { return group_; }
    void setGroup(Group group);
    bool spatial() const { return spatial_; }
    void setSpatial(bool spatial);
    float minDistance() const { return minDistance_; }
    float maxDistance() const { return maxDistance_; }
    void setDistances(float minDistance, float maxDistance);  // metres
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    // --- For AudioSystem ---
    // Once a frame: follow the object, advance silent voices, let finished one-shots go.
    void syncVoices(float dt);
    // The system is going away: become silent.
    void detachFromSystem();

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    struct OneShot {
        std::unique_ptr<AudioVoice> voice;
        float volumeScale = 1.0f;
    };
    AudioSystem* bind();
    void applyParams();

    std::shared_ptr<AudioClip> clip_;
    std::unique_ptr<AudioVoice> main_;
    std::vector<OneShot> oneShots_;
    AudioSystem* system_ = nullptr;
    bool bound_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool spatial_ = false;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    bool playOnAwake_ = false;
    Group group_ = Group::Effects;
    unsigned groupsSeen_ = 0;  // the group volumes' revision last applied
};
