#include "flight/Follow.h"

#include <algorithm>
#include <exception>

#include "flight/ChangeCameras.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/MathUtil.h"
#include "platform/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "progress/GameSettings.h"
#include "progress/Registry.h"

void Follow::awake() {
    thisTransform = transform();
    thisCamera = gameObject()->getComponent<Camera>();
    if (thisCamera) {
        thisCamera->farClipPlane = GameSettings::instance().visibilityDistance;
        // Kept as the base for the height scaling in step(), so the scaling does not build up from
        // step to step.
        normalFarClipPlane = thisCamera->farClipPlane;
    }
}

void Follow::fixedUpdate() {
    step(Time::fixedDeltaTime());
}

void Follow::step(float dt) {
    if (ChangeCameras::currentCamera != 0) return;
    // A step that fails (a target gone mid-step) is dropped; the next one starts afresh.
    try {
        if (!target) {
            if (GameObject* player = GameObject::findWithTag("Player")) target = player->transform();
            return;
        }
        Transform* t = target.get();
        const glm::vec3 wanted = t->transformPoint({0.0f, height, -distance});
        const glm::vec3 p = thisTransform->position();
        const float a = std::clamp(dt * damping, 0.0f, 1.0f);
        const float b = std::clamp(dt * damping * 5.0f, 0.0f, 1.0f);
        const glm::vec3 eased{p.x + (wanted.x - p.x) * a, p.y + (wanted.y - p.y) * b,
                              p.z + (wanted.z - p.z) * a};
        thisTransform->setPosition(keepClear(t, eased, b));

        const glm::vec3 aim = t->position() + t->up() * lookAbove;
        const glm::quat look = math::lookRotation(aim - thisTransform->position(), t->up());
        if (smoothRotation)
            thisTransform->setRotation(
                math::slerp(thisTransform->rotation(), look, std::min(dt * rotationDamping, 1.0f)));
        else
            thisTransform->setRotation(look);
        Registry::cameraRotation = thisTransform->rotation();

        const float y = t->position().y;
        if (thisCamera && y > maxHeight) thisCamera->farClipPlane = normalFarClipPlane * (y / maxHeight);
    } catch (const std::exception& e) {
        Log::warn("chase camera step skipped: {}", e.what());
    }
}

void Follow::measure(Transform* t) {
    measured_ = t;
    boundsRadius_ = 0.0f;
    bool any = false;
    glm::vec3 lo(0.0f), hi(0.0f);
    // Every mesh of the aircraft, hidden ones too (a raised gear still counts), in its own frame.
    for (MeshRenderer* r : t->gameObject()->getComponentsInChildren<MeshRenderer>(true)) {
        if (!r->mesh || r->mesh->empty()) continue;
        const glm::vec3 mn = r->mesh->boundsMin, mx = r->mesh->boundsMax;
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 corner(i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z);
            const glm::vec3 local = t->inverseTransformPoint(r->transform()->transformPoint(corner));
            lo = any ? glm::min(lo, local) : local;
            hi = any ? glm::max(hi, local) : local;
            any = true;
        }
    }
    if (!any) return;
    boundsCentre_ = 0.5f * (lo + hi);
    boundsRadius_ = 0.5f * glm::length(hi - lo);
}

float Follow::groundHeight(float x, float z, float above) {
    static const unsigned mask = ~Layers::mask({"Player", "PlayerDamaged", "PlayerDetector"});
    RaycastHit hit;
    if (!Physics::raycast(glm::vec3(x, above, z), glm::vec3(0.0f, -1.0f, 0.0f), hit, above + 1000.0f, mask,
                          false))
        return 0.0f;
    return std::max(0.0f, hit.point.y);
}

glm::vec3 Follow::keepClear(Transform* t, glm::vec3 p, float verticalRate) {
    if (measured_ != t) measure(t);
    const glm::vec3 centre = t->transformPoint(boundsCentre_);
    const float keep = boundsRadius_ + clearance;
    // Out of the aircraft: straight away from the middle of its bounds (a sphere holds no corners for
    // the camera to catch on, so the push is as smooth as the chase).
    if (boundsRadius_ > 0.0f) {
        glm::vec3 d = p - centre;
        const float len = glm::length(d);
        if (len < keep) p = centre + (len > 1e-4f ? d / len : -t->forward()) * keep;
    }
    // Above the ground: it rises at the vertical follow rate and never stays below half the clearance.
    const float ground = groundHeight(p.x, p.z, std::max(p.y, t->position().y) + 200.0f);
    const float floor = ground + clearance;
    if (p.y < floor) p.y = std::max(p.y + (floor - p.y) * verticalRate, ground + 0.5f * clearance);
    // Lifted into the aircraft's bounds (it flies low past the camera): up and out over it.
    if (boundsRadius_ > 0.0f) {
        const glm::vec3 d = p - centre;
        const float across = d.x * d.x + d.z * d.z;
        if (glm::dot(d, d) < keep * keep) p.y = centre.y + std::sqrt(std::max(keep * keep - across, 0.0f));
    }
    return p;
}
