#pragma once
// The chase camera's mover, on the game scene's main camera. Every physics step, while the chase view
// (camera 0) is the active one, it closes on a point behind and above the aircraft in the aircraft's
// own frame (so it banks and pitches with it), follows height five times faster than the horizontal
// position, turns to look at the aircraft, and stretches the far clip with altitude above maxHeight.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

class Camera;

class Follow : public Component {
  public:
    Ref<Transform> target;            // the aircraft; found by the tag "Player" when missing
    float distance = 1.0f;            // metres behind the target (ChangeCameras hands its own)
    float height = 3.0f;              // metres above the target (ChangeCameras hands its own)
    float damping = 5.0f;             // position follow rate, per second
    bool smoothRotation = true;       // turn smoothly (true) or aim at once
    float rotationDamping = 10.0f;    // rotation follow rate, per second
    float maxHeight = 1700.0f;        // target height (m) above which the far clip grows
    float normalFarClipPlane = 0.0f;  // the far clip at creation, metres

    Transform* thisTransform = nullptr;
    Camera* thisCamera = nullptr;

    // One step of `dt` seconds (fixedUpdate calls it with the fixed step).
    void step(float dt);

  protected:
    void awake() override;
    void fixedUpdate() override;
};
