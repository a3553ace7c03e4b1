#pragma once
// The menu's world camera: an endless slow flight over the landscape. Every frame the camera moves
// `speed` metres along the world's z axis (x and y stay); once its local z comes within 1.5 frames'
// travel of `zLocalPositionEndPoint` it jumps back to where it started. The step is per frame, not per
// second, and ignores the time scale, so the flight goes on while a paused game's time scale of 0 is
// still in force when the menu opens.
#include "platform/Component.h"

class MenuWorldCameraScript : public Component {
  public:
    static constexpr float kDefaultEndPoint = 2025.0f;  // m

    float speed = 0.5f;                               // metres per frame
    float zLocalPositionEndPoint = kDefaultEndPoint;  // local z (m) at which the flight starts over
    float startLocalPositionZ = 0.0f;                 // local z (m) at creation
    Transform* thisTransform = nullptr;

  protected:
    void awake() override;
    void update() override;
};
