#pragma once
// A sphere collider of `radius` metres at `center` (local space). A non-uniform scale uses its largest
// component.
#include "platform/physics/Collider.h"

class SphereCollider : public Collider {
  public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, const glm::vec3& center = glm::vec3(0.0f))
        : radius_(radius), center_(center) {}

    float radius() const { return radius_; }
    void setRadius(float radius);
    const glm::vec3& center() const { return center_; }

  protected:
    std::shared_ptr<btCollisionShape> createShape(const glm::vec3& scale, bool onBody) const override;
    glm::vec3 shapeCenter() const override { return center_; }
    float volume(const glm::vec3& scale) const override;

  private:
    float radius_ = 0.5f;
    glm::vec3 center_{0.0f};
};
