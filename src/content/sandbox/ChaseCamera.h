#pragma once
// Keeps its camera behind and beside a target, level with the horizon, looking a little ahead of it.
// Add it after the target's mover so it follows the pose of the same frame.
#include <glm/glm.hpp>

#include "platform/Component.h"

class Transform;

class ChaseCamera : public Component {
  public:
    Transform* target = nullptr;
    glm::vec3 offset{-7.0f, 4.6f, -17.0f};  // metres in the target's heading frame (x right, z ahead)
    float lookAhead = 6.0f;                 // metres ahead of the target the camera aims at
    float lookDown = 0.5f;                  // metres below the target the camera aims at

    // Places the camera now.
    void follow();

  protected:
    void start() override { follow(); }
    void update() override { follow(); }
};
