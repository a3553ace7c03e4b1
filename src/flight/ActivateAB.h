#pragma once
// The afterburner of an aircraft that has one: at a throttle of afterburnersMinForwardValue or more the
// flame renderers light and the engine sound becomes the afterburner's roar; below it (the same point in
// both directions) the flame goes out and the normal engine sound plays again from its start. The
// engine's volume follows the throttle; 0.22 while the game is paused, silent once the play is over.
#include <memory>
#include <vector>

#include "platform/Component.h"

class AudioClip;
class AudioSource;

class ActivateAB : public Component {
  public:
    bool afterBurnersOn = false;
    AudioSource* thisAudioSource = nullptr;
    std::shared_ptr<AudioClip> audioNormal;
    std::shared_ptr<AudioClip> audioAB;
    float afterburnersMinForwardValue = 0.4f;  // throttle 0..1
    // Every renderer of this object and its descendants, inactive ones included (meshes, particles).
    std::vector<Component*> renderers;
    float volumeScale = 0.7f;

  protected:
    void awake() override;
    void update() override;

  private:
    void setRenderers(bool enabled);
};
