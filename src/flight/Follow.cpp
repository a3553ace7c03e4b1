/*
 * Moves the chase camera towards a point behind and above its target on each physics step, then
 * turns it to look at the target. The position is eased first and the view computed from the
 * result, so the target stays centred even while the camera lags.
 */
#include "flight/Follow.h"

#include <algorithm>
#include <exception>

#include "flight/ChangeCameras.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MathUtil.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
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
            // Returns even when a target was just found; following begins with the next step.
            return;
        }
        Transform* t = target.get();
        const glm::vec3 wanted = t->transformPoint({0.0f, height, -distance});
        const glm::vec3 p = thisTransform->position();
        const float a = std::clamp(dt * damping, 0.0f, 1.0f);
        // Height catches up five times as fast as the horizontal axes: with dt 0.02 and damping 4,
        // a is 0.08 and b is 0.4. The clamps prevent overshoot on long steps.
        const float b = std::clamp(dt * damping * 5.0f, 0.0f, 1.0f);
        thisTransform->setPosition(
            {p.x + (wanted.x - p.x) * a, p.y + (wanted.y - p.y) * b, p.z + (wanted.z - p.z) * a});

        // Using the target's own up vector makes the camera roll with it.
        const glm::quat look = math::lookRotation(t->position() - thisTransform->position(), t->up());
        if (smoothRotation)
            thisTransform->setRotation(
                math::slerp(thisTransform->rotation(), look, std::min(dt * rotationDamping, 1.0f)));
        else
            thisTransform->setRotation(look);
        Registry::cameraRotation = thisTransform->rotation();

        const float y = t->position().y;
        // Above maxHeight the view distance grows in proportion: at twice that height it is
        // doubled.
        if (thisCamera && y > maxHeight) thisCamera->farClipPlane = normalFarClipPlane * (y / maxHeight);
    } catch (const std::exception& e) {
        Log::warn("chase camera step skipped: {}", e.what());
    }
}
