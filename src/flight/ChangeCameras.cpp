#include "flight/ChangeCameras.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "flight/Follow.h"
#include "flight/InputManager.h"
#include "platform/GameObject.h"
#include "platform/MathUtil.h"
#include "platform/audio/AudioListener.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "progress/Registry.h"

void ChangeCameras::setCameraEnabled(Camera* camera, bool enabled) {
    if (!camera) return;
    camera->setEnabled(enabled);
    if (auto* listener = camera->gameObject()->getComponent<AudioListener>()) listener->setEnabled(enabled);
}

Camera* ChangeCameras::activeCamera() const {
    if (currentCamera < 0 || currentCamera >= int(cameras.size())) return nullptr;
    return cameras[size_t(currentCamera)].get();
}

void ChangeCameras::awake() {
    currentCamera = 0;
    Registry::setInt(kBackCameraKey, 0);

    // The chase camera becomes entry 0 (the only one when the template lists none).
    Camera* main = nullptr;
    if (GameObject* o = GameObject::findWithTag("MainCamera")) main = o->getComponent<Camera>();
    if (main) {
        if (cameras.empty())
            cameras.emplace_back(main);
        else
            cameras[0] = main;
        main->setEnabled(false);
        // The scene's chase camera gets its mover here when the scene did not give it one.
        Follow* follow = main->gameObject()->getComponent<Follow>();
        if (!follow) follow = main->gameObject()->addComponent<Follow>();
        follow->distance = distance;
        follow->height = height;
        follow->damping = damping;
        // Aimed above the aircraft so the camera looks about 8.5 degrees down (tan 8.5 = 0.15): the
        // horizon ahead and a level's first ring above it show below the cockpit panel and its
        // information line, and the aircraft still sits clear of the controls at the bottom.
        follow->lookAbove = std::max(0.0f, height - 0.15f * distance);
        follow->target = transform();
        main->transform()->setPosition(transform()->transformPoint({0.0f, height, -distance}));
        // Aimed at once, so the first picture is the chase's own.
        const glm::vec3 aim = transform()->position() + transform()->up() * follow->lookAbove;
        main->transform()->setRotation(
            math::lookRotation(aim - main->transform()->position(), transform()->up()));
    }

    if (Camera* c = activeCamera())
        if (auto* listener = c->gameObject()->getComponent<AudioListener>()) listener->setEnabled(true);
    thisRigidbody = gameObject()->getComponent<Rigidbody>();

    if (Camera* first = cameras.empty() ? nullptr : cameras[0].get())
        for (const Ref<Camera>& ref : cameras) {
            Camera* c = ref.get();
            if (!c || c == first) continue;
            c->farClipPlane = first->farClipPlane;
            c->allowHDR = first->allowHDR;
            c->allowMSAA = first->allowMSAA;
            c->useOcclusionCulling = first->useOcclusionCulling;
            c->backgroundColor = first->backgroundColor;
            // The flight display has its own camera; the world cameras leave its layer out.
            c->cullingMask = first->cullingMask;
        }

    // The game scene's set-up shows the camera at currentCamera as soon as the aircraft is active;
    // doing it here leaves no frame without a picture.
    setCameraEnabled(activeCamera(), true);
}

void ChangeCameras::switchCamera() {
    Registry::setInt(kBackCameraKey, 0);
    const int n = int(cameras.size());
    if (n == 0) return;
    setCameraEnabled(activeCamera(), false);
    // Onto the next camera that is there (a destroyed or unset entry is passed over).
    int next = currentCamera;
    for (int i = 0; i < n; ++i) {
        next = (next + 1) % n;
        if (cameras[size_t(next)]) break;
    }
    currentCamera = next;
    Camera* c = activeCamera();
    setCameraEnabled(c, true);
    if (currentCamera != 0 && c)
        Registry::setInt(kBackCameraKey, c->gameObject()->name() == kBackCameraName ? 1 : 0);
}

void ChangeCameras::update() {
    if (InputManager::clickedButton == kSwitchButton) switchCamera();
    if (thisRigidbody && thisRigidbody->constraints() == RigidbodyConstraints::FreezeAll) doDamageEffects();
}

void ChangeCameras::doDamageEffects() {
    Camera* c = activeCamera();
    if (!c) return;
    if (currentCamera == 0)
        if (auto* follow = c->gameObject()->getComponent<Follow>()) follow->setEnabled(false);
    Transform* t = c->transform();
    t->setPosition(t->position() + 0.01f * glm::vec3(0.0f, 1.0f, 0.0f));
    // Straight down, keeping the picture's top towards where the camera looked.
    glm::vec3 ahead = t->forward();
    ahead.y = 0.0f;
    if (glm::dot(ahead, ahead) < 1e-6f) ahead = t->up();
    ahead.y = 0.0f;
    if (glm::dot(ahead, ahead) < 1e-6f) ahead = {0.0f, 0.0f, 1.0f};
    const glm::quat down = math::lookRotation({0.0f, -1.0f, 0.0f}, glm::normalize(ahead));
    glm::quat from = t->rotation();
    glm::quat to = glm::dot(from, down) < 0.0f ? -down : down;
    t->setRotation(glm::normalize(from * 0.99f + to * 0.01f));
}
