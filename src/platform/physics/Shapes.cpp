// Bullet shapes of the box, sphere and capsule colliders.
#include <algorithm>
#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kMinExtent = 1e-4f;  // m; Bullet needs shapes with some size

// Bullet rounds convex shapes by a margin kept inside their size; small shapes get a smaller one.
void fitMargin(btConvexInternalShape& shape, float smallestHalfExtent) {
    // The margin is a fifth of the smallest half extent, capped at 0.04 m: a half extent of 0.05
    // gives 0.01, and from 0.2 upwards the cap holds.
    shape.setMargin(std::min(0.04f, 0.2f * smallestHalfExtent));
}
}  // namespace

// --- Box ---

void BoxCollider::setSize(const glm::vec3& size) {
    size_ = size;
    shapeChanged();
}

std::shared_ptr<btCollisionShape> BoxCollider::createShape(const glm::vec3& scale, bool) const {
    // The absolute value lets a mirrored scale through: size 2 at scale -3 gives a half extent of
    // 3. The floor works per axis, so a box with zero height becomes a thin plate.
    const glm::vec3 half = glm::max(0.5f * glm::abs(size_ * scale), glm::vec3(kMinExtent));
    auto box = std::make_shared<btBoxShape>(toBt(half));
    fitMargin(*box, std::min({half.x, half.y, half.z}));
    return box;
}

float BoxCollider::volume(const glm::vec3& scale) const {
    // No minimum here, unlike createShape: a box flat on one axis has a shape but zero volume.
    const glm::vec3 s = glm::abs(size_ * scale);
    return s.x * s.y * s.z;
}

// --- Sphere ---

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

std::shared_ptr<btCollisionShape> SphereCollider::createShape(const glm::vec3& scale, bool) const {
    const glm::vec3 s = glm::abs(scale);
    // A sphere cannot be stretched, so the largest scale component wins: radius 0.5 at scale (1,
    // 2, 3) gives 1.5.
    return std::make_shared<btSphereShape>(
        std::max(std::fabs(radius_) * std::max({s.x, s.y, s.z}), kMinExtent));
}

float SphereCollider::volume(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    const float r = std::fabs(radius_) * std::max({s.x, s.y, s.z});
    return 4.0f / 3.0f * kPi * r * r * r;
}

// --- Capsule ---

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
    // Out-of-range axes go to the nearest valid one (-1 to x, 5 to z), since the code below picks
    // by 0, 1 or 2.
    direction_ = std::clamp(axis, 0, 2);
    shapeChanged();
}

namespace {
// Radius and straight length between the caps of a scaled capsule.
void capsuleSize(float radius, float height, int axis, const glm::vec3& scale, float& r, float& straight) {
    const glm::vec3 s = glm::abs(scale);
    const float along = axis == 0 ? s.x : (axis == 1 ? s.y : s.z);
    const float across =
        axis == 0 ? std::max(s.y, s.z) : (axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
    r = std::max(std::fabs(radius) * across, kMinExtent);
    // The height counts both caps, so they come off after r has its final value: radius 0.5 and
    // height 2 leave 1. A height below the diameter leaves 0, which is a sphere.
    straight = std::max(std::fabs(height) * along - 2.0f * r, 0.0f);
}
}  // namespace

std::shared_ptr<btCollisionShape> CapsuleCollider::createShape(const glm::vec3& scale, bool) const {
    float r, straight;
    capsuleSize(radius_, height_, direction_, scale, r, straight);
    if (direction_ == 0) return std::make_shared<btCapsuleShapeX>(r, straight);
    if (direction_ == 2) return std::make_shared<btCapsuleShapeZ>(r, straight);
    // Bullet's plain capsule stands along y, the remaining axis; its second argument is the length
    // between the cap centres.
    return std::make_shared<btCapsuleShape>(r, straight);
}

float CapsuleCollider::volume(const glm::vec3& scale) const {
    float r, straight;
    capsuleSize(radius_, height_, direction_, scale, r, straight);
    // Cylinder plus two half spheres, with r² factored out. Radius 0.5 and straight length 1 give
    // about 1.31.
    return kPi * r * r * (straight + 4.0f / 3.0f * r);
}
