#pragma once
// Vector and rotation helpers with the engine's conventions: x right, y up, z forward; Euler angles in
// degrees applied z, then x, then y (q = qy * qx * qz); the heading is the Euler y angle.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace math {

constexpr float kEqualSqrDistance = 9.99999944e-11f;
constexpr float kDeg2Rad = 0.0174532924f;
constexpr float kRad2Deg = 57.29578f;

const glm::vec3 kForward{0, 0, 1};
const glm::vec3 kUp{0, 1, 0};
const glm::vec3 kRight{1, 0, 0};
const glm::quat kIdentity{1, 0, 0, 0};  // w, x, y, z

// Two vectors count as equal when their squared distance is below 9.99999944e-11.
bool equal(const glm::vec3& a, const glm::vec3& b);
bool isZero(const glm::vec3& v);

// The rotation of Euler angles (degrees), z first, then x, then y.
glm::quat euler(const glm::vec3& degrees);
glm::quat euler(float x, float y, float z);
// Euler angles in degrees, each in [0, 360).
glm::vec3 eulerAngles(const glm::quat& q);
// A rotation about an axis by an angle in degrees.
glm::quat angleAxis(float degrees, const glm::vec3& axis);
// The rotation whose forward (z) is `forward` and whose up (y) leans towards `up`. Identity for a zero
// forward; when forward and up are parallel the rotation turns z onto forward by the shortest arc.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = kUp);
// Angle between two rotations, degrees in [0, 180].
float angle(const glm::quat& a, const glm::quat& b);
// Angle between two vectors, degrees in [0, 180]; 0 when either is zero.
float angle(const glm::vec3& a, const glm::vec3& b);
// Spherical interpolation; t clamped to [0, 1].
glm::quat slerp(const glm::quat& a, const glm::quat& b, float t);
glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t);
float lerp(float a, float b, float t);
float clamp01(float v);
// The shortest difference between two angles in degrees, in [-180, 180].
float deltaAngle(float current, float target);
// Moves `current` towards `target` by at most `maxDelta`.
float moveTowards(float current, float target, float maxDelta);
glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);
// Normalized vector, or zero for a (near) zero vector.
glm::vec3 normalized(const glm::vec3& v);

}  // namespace math
