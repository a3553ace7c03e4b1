#include "content/world/FreeCamera.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/audio/AudioListener.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

void FreeCamera::update() {
    // The viewer's camera stays the only one: a camera the game turns on later (the chase camera of
    // an aircraft that starts meanwhile) would draw a whole picture under the viewer's every frame.
    const Camera* own = gameObject()->getComponent<Camera>();
    for (Camera* c : Camera::allCameras())
        if (c != own) {
            c->setEnabled(false);
            if (auto* listener = c->gameObject()->getComponent<AudioListener>()) listener->setEnabled(false);
        }
    Transform* t = transform();
    const float dt = Time::unscaledDeltaTime();
    glm::vec3 euler = t->eulerAngles();
    if (euler.x > 180.0f) euler.x -= 360.0f;

    if (Input::getMouseButton(0)) {
        const glm::vec2 m = Input::mousePosition();
        if (dragging_) {
            euler.y += (m.x - lastMouseX_) * mouseDegrees;
            euler.x += (m.y - lastMouseY_) * mouseDegrees;  // screen y grows upwards: drag up looks down
        }
        lastMouseX_ = m.x;
        lastMouseY_ = m.y;
        dragging_ = true;
    } else {
        dragging_ = false;
    }
    if (Input::getKey(KeyCode::LeftArrow)) euler.y -= turnRate * dt;
    if (Input::getKey(KeyCode::RightArrow)) euler.y += turnRate * dt;
    if (Input::getKey(KeyCode::UpArrow)) euler.x -= turnRate * dt;
    if (Input::getKey(KeyCode::DownArrow)) euler.x += turnRate * dt;
    euler.x = std::clamp(euler.x, -89.0f, 89.0f);
    t->setEulerAngles({euler.x, euler.y, 0.0f});

    glm::vec3 move(0.0f);
    if (Input::getKey(KeyCode::W)) move.z += 1.0f;
    if (Input::getKey(KeyCode::S)) move.z -= 1.0f;
    if (Input::getKey(KeyCode::D)) move.x += 1.0f;
    if (Input::getKey(KeyCode::A)) move.x -= 1.0f;
    if (Input::getKey(KeyCode::E)) move.y += 1.0f;
    if (Input::getKey(KeyCode::Q)) move.y -= 1.0f;
    const bool fast = Input::getKey(KeyCode::LeftShift) || Input::getKey(KeyCode::RightShift);
    if (move != glm::vec3(0.0f)) t->translate(glm::normalize(move) * speed * (fast ? 10.0f : 1.0f) * dt);
}
