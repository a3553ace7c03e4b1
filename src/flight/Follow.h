#pragma once
// The chase camera's mover, on the game scene's main camera. Every physics step, while the chase view
// (camera 0) is the active one, it closes on a point behind and above the aircraft in the aircraft's
// own frame (so it banks and pitches with it), follows height five times faster than the horizontal
// position, turns to look at the aircraft, and stretches the far clip with altitude above maxHeight.
// It never goes inside the aircraft or under the ground: it keeps `clearance` metres outside a sphere
// round the aircraft's drawn bounds (measured from its meshes when it first follows it), and rises to
// `clearance` above the ground under it (terrain, runways, buildings; sea level at least) at the
// vertical follow rate, never staying below half that.
#include <glm/glm.hpp>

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
    float clearance = 2.0f;           // metres kept from the aircraft's bounds and above the ground
    // Metres above the aircraft (along its up axis) the camera aims at. ChangeCameras sets it so the
    // horizon ahead shows below the cockpit panel: the camera looks about 8.5 degrees down.
    float lookAbove = 0.0f;

    Transform* thisTransform = nullptr;
    Camera* thisCamera = nullptr;

    // One step of `dt` seconds (fixedUpdate calls it with the fixed step).
    void step(float dt);

    // The sphere round the target's drawn bounds, in the target's frame (radius 0 while it has no
    // meshes); measured when the target is first followed.
    glm::vec3 boundsCentre() const { return boundsCentre_; }
    float boundsRadius() const { return boundsRadius_; }
    // The height of the ground under the world point (x, z): the highest solid collider that is not
    // the aircraft's, and never below sea level (0). `above` is a height to look down from.
    static float groundHeight(float x, float z, float above);

  protected:
    void awake() override;
    void fixedUpdate() override;

  private:
    void measure(Transform* t);
    // The eased position `p` moved out of the aircraft's bounds and above the ground; `verticalRate` is
    // the step's vertical follow fraction.
    glm::vec3 keepClear(Transform* t, glm::vec3 p, float verticalRate);

    Transform* measured_ = nullptr;
    glm::vec3 boundsCentre_{0.0f};
    float boundsRadius_ = 0.0f;
};
