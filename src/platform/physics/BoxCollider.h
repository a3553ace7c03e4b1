#pragma once
// A box collider: `size` metres along the object's local axes, centred at `center` (local space).
#include "platform/physics/Collider.h"

class BoxCollider : public Collider {
  public:
    BoxCollider() = default;
    BoxCollider(const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f))
        : size_(size), center_(center) {}

    const glm::vec3& size() const { return size_; }
    void setSize(const glm::vec3& size);
    const glm::vec3& center() const { return center_; }

  protected:
    // Scale comes in as an argument, so size_ stays in unscaled local units.
    std::shared_ptr<btCollisionShape> createShape(const glm::vec3& scale, bool onBody) const override;
    glm::vec3 shapeCenter() const override { return center_; }
    float volume(const glm::vec3& scale) const override;

  private:
    glm::vec3 size_{1.0f};
    glm::vec3 center_{0.0f};
};
