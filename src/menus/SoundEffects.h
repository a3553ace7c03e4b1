#pragma once
// The scene's player of short sound effects: one per scene, reached through the static instance, and
// every page, rule and ambient sound of the flight plays its effects through it. The newest scene's
// player takes over from the previous scene's (a second player in one scene logs
// "Multiple instances of SoundEffects!" and takes over too).
//
// While it is the registered player it is also the session's SessionSounds: the session's rules play
// the same clips by their field names (SessionSounds::winSound is "winSound") and pause and resume the
// menu music through MusicScript. Its audio source plays in the effects group, so the player's effects
// volume setting scales every effect. Main thread only.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Component.h"

class AudioClip;
class AudioSource;

class SoundEffects : public Component {
  public:
    SoundEffects();
    ~SoundEffects() override;

    // Clips, set by the scene. Who plays them:
    std::shared_ptr<AudioClip>
        checkPointSound;                      // a checkpoint or the finish passed; each star on the win page
    std::shared_ptr<AudioClip> deathSound;    // nothing plays it
    std::shared_ptr<AudioClip> winSound;      // a won level; a contract finished
    std::shared_ptr<AudioClip> pauseSound;    // opening the pause page
    std::shared_ptr<AudioClip> buttonClick;   // confirming buttons: start, buy, restart, next, menu, back
    std::shared_ptr<AudioClip> buttonClick2;  // opening a page
    std::shared_ptr<AudioClip> buttonClick3;  // arrows, tabs, settings choices, closing the pause page
    std::shared_ptr<AudioClip> buttonClickFail;  // a refused action
    // One of them, drawn at random, now and then during a flight.
    std::vector<std::shared_ptr<AudioClip>> planeLoopSoundEffects;

    // Its own audio source, taken (or added) when it is created.
    AudioSource* audioSource = nullptr;

    // The registered player, or none (no scene has one yet, or its scene is gone).
    static SoundEffects* instance();

    // Plays the clip once on the registered player's source, over whatever that source already plays
    // (at volumeScale times the source's volume). Nothing without a player or a clip.
    static void playSound(const std::shared_ptr<AudioClip>& audioClip);
    static void playSound(const std::shared_ptr<AudioClip>& audioClip, float volumeScale);
    // The registered player's clip of that field name ("buttonClick", SessionSounds::winSound, ...); an
    // unknown name plays nothing and logs a warning.
    static void playSound(std::string_view clipName, float volumeScale = 1.0f);

    // The clip of a field name, or none.
    std::shared_ptr<AudioClip> clipNamed(std::string_view name) const;

    // Sets the effects and music groups' volumes from the stored settings (GameSettings); each player
    // does it when it is created, and the settings page after a change.
    static void applyVolumeSettings();

    // Tests only: forget the registered player.
    static void resetForTests();

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    class SessionOutlet;
    std::unique_ptr<SessionOutlet> outlet_;
};
