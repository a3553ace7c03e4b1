#pragma once
// The arrow that points the way to the current goal, relative to the aircraft's heading: the next
// random checkpoint in a random-checkpoint level, the destination during a contract, the nearest island
// in free flight. It eases towards the goal's bearing with a time constant of about 0.2 s (the fraction
// frame time x 5 a frame) and hides while the game is paused, while there is no goal, and while the
// rear camera looks back. In a placed-checkpoint mission it is left as the scene built it; in landing
// and random-checkpoint levels it starts hidden. In try mode it does nothing.
//
// The arrow (the first child) turns with this object's local rotation about its parent's up axis; the
// parent gives the frame in which it is seen. It reads the shared aircraft pose and the goals and never
// writes them.
#include <glm/glm.hpp>

#include "platform/Component.h"

class GameObject;
class Transform;

class WaypointerScript : public Component {
  public:
    GameObject* arrow = nullptr;
    Transform* thisTransform = nullptr;

    // One easing step towards the bearing of `goalPosition` (only its x and z count).
    void rotateTowardsGoal(const glm::vec3& goalPosition);

  protected:
    void start() override;
    void update() override;

  private:
    void setArrowShown(bool shown);
};
