#pragma once
// Queries of the current world's physics, for game code. Without a PhysicsWorld in the current world
// every query misses.
//
// Physics::raycast sees every collider but those of the UI layer; Physics::raycastUI sees only those
// (the click ray of the on-screen controls). Layer masks are bit masks of layer ids (Layers::mask).
// Static and kinematic colliders that moved since the last step are brought up to date first.
#include <concepts>
#include <limits>
#include <optional>

#include <glm/glm.hpp>

#include "platform/physics/RaycastHit.h"

class PhysicsWorld;

class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr unsigned kAllLayers = ~0u;
    // Rays longer than this (m) are cut here.
    static constexpr float kMaxRayLength = 100000.0f;

    // The first collider along the ray within maxDistance; direction need not be unit length.
    static bool raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, unsigned layerMask = kAllLayers,
                        bool includeTriggers = true);
    static std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = kInfinity, unsigned layerMask = kAllLayers,
                                             bool includeTriggers = true);
    // Any ray type with `origin` and `direction` (the camera's screen-point ray).
    template <typename R>
    requires requires(const R& r) {
        { r.origin } -> std::convertible_to<glm::vec3>;
        { r.direction } -> std::convertible_to<glm::vec3>;
    }
    static bool raycast(const R& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        unsigned layerMask = kAllLayers, bool includeTriggers = true) {
        return raycast(glm::vec3(ray.origin), glm::vec3(ray.direction), hit, maxDistance, layerMask,
                       includeTriggers);
    }

    // The same against the colliders of the UI layer only.
    static bool raycastUI(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                          float maxDistance = kInfinity, unsigned layerMask = kAllLayers,
                          bool includeTriggers = true);
    template <typename R>
    requires requires(const R& r) {
        { r.origin } -> std::convertible_to<glm::vec3>;
        { r.direction } -> std::convertible_to<glm::vec3>;
    }
    static bool raycastUI(const R& ray, RaycastHit& hit, float maxDistance = kInfinity,
                          unsigned layerMask = kAllLayers, bool includeTriggers = true) {
        return raycastUI(glm::vec3(ray.origin), glm::vec3(ray.direction), hit, maxDistance, layerMask,
                         includeTriggers);
    }

    // Gravity of the current world's physics (m/s^2); (0, -9.81, 0) without one.
    static glm::vec3 gravity();
    static void setGravity(const glm::vec3& metresPerSecondSquared);

    // The current world's physics system, or nullptr.
    static PhysicsWorld* world();
};
