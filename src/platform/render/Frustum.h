#pragma once
// The six planes of a view-projection matrix, for culling world-space boxes.
#include <glm/glm.hpp>

class Frustum {
  public:
    explicit Frustum(const glm::mat4& viewProjection);
    // False only when the box lies wholly outside one plane (may keep a few boxes outside the corners).
    bool intersects(const glm::vec3& boxMin, const glm::vec3& boxMax) const;
    // The world-space box around a local box moved by a matrix.
    static void transformBox(const glm::mat4& m, const glm::vec3& localMin, const glm::vec3& localMax,
                             glm::vec3& outMin, glm::vec3& outMax);

  private:
    glm::vec4 planes_[6];  // inside where dot(plane.xyz, p) + plane.w >= 0
};
