#pragma once
// The glide-path cue on the flight display: while the aircraft is on a final (`ApproachGuide`) and the
// settings ask for it (`GameSettings::GlidePathCue`: in the landing lessons, always or never) it shows
// a small scale beside the cockpit panel whose marker stands above, on or below its middle as the
// aircraft is above, on or below the 3-degree path, and a second marker left or right of the middle as
// it is left or right of the centre line. Full scale: kFullAngle degrees and kFullOffset metres.
#include <cstdint>

#include "platform/Component.h"

class GameObject;
class Transform;

class GlidePathCueScript : public Component {
  public:
    static constexpr float kFullAngle = 1.0f;    // degrees off the path at the scale's end
    static constexpr float kFullOffset = 60.0f;  // m off the centre line at the scale's end

    GameObject* panel = nullptr;      // shown and hidden
    Transform* pathMarker = nullptr;  // moves along y
    Transform* lineMarker = nullptr;  // moves along x
    float travel = 0.05f;             // display units from the middle to the scale's end

    GlidePathCueScript();

    // Whether the settings show the cue on this play.
    static bool wanted();

  protected:
    void start() override;
    void update() override;

  private:
    bool wanted_ = false;
    uint64_t wantedRead_ = ~uint64_t(0);  // Store::changes() when wanted_ was read
};
