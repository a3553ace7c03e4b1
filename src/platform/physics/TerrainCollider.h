#pragma once
// A height field: a grid of `countX` by `countZ` heights (metres, row by row along +x, rows along +z)
// spaced `cellSize` metres apart. Its corner (0, 0) sits at the object's origin and it extends along
// +x and +z, like terrains do. Static only: under a Rigidbody it is ignored with a log line.
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

class TerrainCollider : public Collider {
  public:
    TerrainCollider() = default;

    // heights.size() must be countX * countZ (both at least 2); heights[z * countX + x].
    void setHeights(int countX, int countZ, std::vector<float> heights, const glm::vec2& cellSize);
    int countX() const { return countX_; }
    int countZ() const { return countZ_; }
    const glm::vec2& cellSize() const { return cellSize_; }
    // Height of the stored grid at a local (x, z), bilinear; 0 outside.
    float sampleHeight(float localX, float localZ) const;

  protected:
    std::shared_ptr<btCollisionShape> createShape(const glm::vec3& scale, bool onBody) const override;
    glm::vec3 shapeCenter() const override;

  private:
    int countX_ = 0;
    int countZ_ = 0;
    glm::vec2 cellSize_{1.0f};
    std::vector<float> heights_;
    float minHeight_ = 0.0f;
    float maxHeight_ = 0.0f;
};
