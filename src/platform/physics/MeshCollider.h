#pragma once
// A triangle-mesh collider in the object's local space. Static (no Rigidbody above it) it is the exact
// triangle mesh; on a moving body it acts as the convex hull of its vertices, as engines require.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

struct Mesh;

class MeshCollider : public Collider {
  public:
    MeshCollider() = default;

    // Copies the triangles (indices in threes, counter-clockwise seen from outside).
    void setTriangles(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices);
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }

  protected:
    std::shared_ptr<btCollisionShape> createShape(const glm::vec3& scale, bool onBody) const override;
    float volume(const glm::vec3& scale) const override;

  private:
    std::vector<glm::vec3> vertices_;
    std::vector<uint32_t> indices_;
};
