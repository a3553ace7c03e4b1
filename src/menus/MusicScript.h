#pragma once
// The menu's background music. The first menu scene's music object is kept across scene loads, so one
// music source plays for the whole run; the copy each later menu scene brings removes itself at once.
// The game pauses the music in flight and resumes it on its pages (GameMenuController); the menu scene's
// controller resumes it when it starts. The source plays in the music group (the music volume setting).
#include <functional>
#include <memory>

#include "platform/Component.h"
#include "platform/Ref.h"

class AudioClip;
class AudioSource;

class MusicScript : public Component {
  public:
    // Its own audio source (its clip and loop set by the scene), taken when it is created.
    AudioSource* audioSource = nullptr;
    // A clip made after the scene started (so the music's making does not hold up the menu's first
    // frame): asked every frame until it gives one, which then plays, or waits paused when the music is
    // paused. Empty: the source's own clip.
    std::function<std::shared_ptr<AudioClip>()> lateClip;

    // pause() was the last call (resume() not since).
    bool paused() const { return paused_; }

    // The registered music object, or none.
    static MusicScript* instance();
    // Pauses the music when a music object exists; otherwise nothing.
    static void pause();
    // Continues the paused music (or starts it, when it never played) when a music object exists.
    static void resume();

    // Tests only: forget the registered music object (its object is left to its world).
    static void resetForTests();

  protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

  private:
    static inline Ref<MusicScript> instance_;
    bool paused_ = false;
};
