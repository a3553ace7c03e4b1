/*
 * Keeps a checked grid of heights and turns it into a Bullet height field or answers height
 * queries from it. Setting the heights also records their range, which both the Bullet shape and
 * its centre need, as Bullet places the field around the middle of that range. A rejected grid
 * leaves the counts at zero, the state in which no shape is made and queries return 0.
 */
#include "platform/physics/TerrainCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace {
// The height field shape with the heights it reads from.
struct HeightfieldHolder {
    // Bullet keeps a pointer to these heights, not a copy. Declared before the shape so that they
    // are destroyed after it.
    std::vector<float> heights;
    std::unique_ptr<btHeightfieldTerrainShape> shape;
};
}  // namespace

void TerrainCollider::setHeights(int countX, int countZ, std::vector<float> heights,
                                 const glm::vec2& cellSize) {
    // The counts are tested first, so negative ones never reach the cast; multiplying as size_t
    // avoids int overflow on big grids.
    if (countX < 2 || countZ < 2 || heights.size() != size_t(countX) * size_t(countZ)) {
        Log::warn("terrain collider '{}': {} heights do not make a {} x {} grid; no shape",
                  gameObject() ? gameObject()->name() : std::string("?"), heights.size(), countX, countZ);
        countX_ = countZ_ = 0;
        heights_.clear();
        shapeChanged();
        return;
    }
    countX_ = countX;
    countZ_ = countZ;
    heights_ = std::move(heights);
    cellSize_ = cellSize;
    const auto [lo, hi] = std::minmax_element(heights_.begin(), heights_.end());
    minHeight_ = *lo;
    maxHeight_ = *hi;
    shapeChanged();
}

float TerrainCollider::sampleHeight(float localX, float localZ) const {
    if (countX_ < 2 || cellSize_.x <= 0.0f || cellSize_.y <= 0.0f) return 0.0f;
    const float gx = localX / cellSize_.x, gz = localZ / cellSize_.y;
    if (gx < 0.0f || gz < 0.0f || gx > float(countX_ - 1) || gz > float(countZ_ - 1)) return 0.0f;
    // On the far edge the cell before it is used, so x0 + 1 stays in the grid: with 5 columns, gx
    // = 4 gives x0 = 3 and fx = 1.
    const int x0 = std::min(int(gx), countX_ - 2), z0 = std::min(int(gz), countZ_ - 2);
    const float fx = gx - float(x0), fz = gz - float(z0);
    auto h = [this](int x, int z) { return heights_[size_t(z) * size_t(countX_) + size_t(x)]; };
    const float a = h(x0, z0) + (h(x0 + 1, z0) - h(x0, z0)) * fx;
    const float b = h(x0, z0 + 1) + (h(x0 + 1, z0 + 1) - h(x0, z0 + 1)) * fx;
    return a + (b - a) * fz;
}

// For 5 by 3 heights between 0 and 10 m with 2 m cells this is (4, 5, 2).
glm::vec3 TerrainCollider::shapeCenter() const {
    // Bullet centres a height field on the middle of its bounds.
    return glm::vec3(0.5f * float(countX_ - 1) * cellSize_.x, 0.5f * (minHeight_ + maxHeight_),
                     0.5f * float(countZ_ - 1) * cellSize_.y);
}

std::shared_ptr<btCollisionShape> TerrainCollider::createShape(const glm::vec3& scale, bool onBody) const {
    if (countX_ < 2 || countZ_ < 2) return nullptr;
    if (onBody) {
        Log::warn("terrain collider '{}' under a rigid body is ignored; terrains are static",
                  gameObject() ? gameObject()->name() : std::string("?"));
        return nullptr;
    }
    auto holder = std::make_shared<HeightfieldHolder>();
    // A copy of its own, so a later setHeights cannot pull the data from under a shape still in
    // use.
    holder->heights = heights_;
    holder->shape = std::make_unique<btHeightfieldTerrainShape>(
        countX_, countZ_, holder->heights.data(), 1.0f, minHeight_, maxHeight_, 1, PHY_FLOAT, false);
    // The field is built with a spacing of 1, so the cell size enters through the scaling.
    holder->shape->setLocalScaling(
        btVector3(cellSize_.x * std::fabs(scale.x), std::fabs(scale.y), cellSize_.y * std::fabs(scale.z)));
    holder->shape->buildAccelerator();
    // Points at the shape but shares ownership of the holder, so the heights live as long as the
    // shape.
    return std::shared_ptr<btCollisionShape>(holder, holder->shape.get());
}
