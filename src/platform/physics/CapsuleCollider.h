#pragma once
// A capsule collider: `height` metres from end to end (caps included), `radius` metres, along the local
// axis `direction` (0 = x, 1 = y, 2 = z), at `center` (local space).
#include "platform/physics/Collider.h"

class CapsuleCollider : public Collider {
  public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, int direction = 1, const glm::vec3& center = glm::vec3(0.0f))
        : radius_(radius), height_(height), direction_(direction), center_(center) {}

    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    int direction() const { return direction_; }
    void setDirection(int axis);
    const glm::vec3& center() const { return center_; }

  protected:
    std::shared_ptr<btCollisionShape> createShape(const glm::vec3& scale, bool onBody) const override;
    glm::vec3 shapeCenter() const override { return center_; }
    float volume(const glm::vec3& scale) const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
    glm::vec3 center_{0.0f};
};
