/*
 * Translates the keys and controller state of the current frame into named presses on
 * InputManager, with no control state of its own except the key-driven yoke deflection. Taps use
 * the button-down queries and act once, while held controls are pressed again on each frame. The
 * throttle and yoke have no plain button, so their helpers read where the on-screen control stands
 * now and press at a position slightly further on.
 */
#include "flight/DesktopControls.h"

#include <algorithm>
#include <cmath>

#include "flight/InputManager.h"
#include "flight/ThrottleStickScript.h"
#include "flight/YokeJoystickScript.h"
#include "platform/GameObject.h"
#include "platform/MathUtil.h"
#include "platform/Time.h"
#include "platform/input/Input.h"

namespace {
// These three helpers report released or centred when no controller is connected, so callers need
// no check of their own.
bool pad(ControllerButton b) {
    return Input::controllerCount() > 0 && Input::getButton(b);
}
bool padDown(ControllerButton b) {
    return Input::controllerCount() > 0 && Input::getButtonDown(b);
}
float padAxis(ControllerAxis a) {
    return Input::controllerCount() > 0 ? Input::getAxis(a) : 0.0f;
}
}  // namespace

void DesktopControls::apply(InputManager& input, GameSettings::InputMode mode) {
    const glm::vec3 none(0.0f);
    // Taps.
    if (Input::getKeyDown(KeyCode::F) || padDown(ControllerButton::X)) input.pressBegan("Flaps", none);
    if (Input::getKeyDown(KeyCode::G) || padDown(ControllerButton::Y)) input.pressBegan("LandingGear", none);
    if (Input::getKeyDown(KeyCode::C) || padDown(ControllerButton::Back))
        input.pressBegan("SwitchCamera", none);
    if (Input::getKeyDown(KeyCode::P) || Input::getKeyDown(KeyCode::Escape) ||
        padDown(ControllerButton::Start))
        input.pressBegan("PauseButton", none);
    if (Input::getKeyDown(KeyCode::F5)) input.pressBegan("RefreshButton", none);

    // Held controls.
    if (Input::getKey(KeyCode::A) || pad(ControllerButton::LeftShoulder)) input.pressHeld("RudderLeft", none);
    if (Input::getKey(KeyCode::D) || pad(ControllerButton::RightShoulder))
        input.pressHeld("RudderRight", none);
    if (Input::getKey(KeyCode::B) || Input::getKey(KeyCode::Space) || pad(ControllerButton::A))
        input.pressHeld("GroundBrake", none);
    if (Input::getKey(KeyCode::V) || pad(ControllerButton::B)) input.pressHeld("ReverseButton", none);

    // Opposite inputs cancel: both triggers fully pulled, or W and S together, leave the lever
    // alone.
    float lever = padAxis(ControllerAxis::TriggerRight) - padAxis(ControllerAxis::TriggerLeft);
    if (Input::getKey(KeyCode::W) || Input::getKey(KeyCode::PageUp) || pad(ControllerButton::DpadUp))
        lever += 1.0f;
    if (Input::getKey(KeyCode::S) || Input::getKey(KeyCode::PageDown) || pad(ControllerButton::DpadDown))
        lever -= 1.0f;
    // The threshold ignores slight trigger pressure; the clamp stops a key plus a trigger from
    // moving the lever faster than either alone at full.
    if (std::abs(lever) > 0.05f) throttle(input, std::clamp(lever, -1.0f, 1.0f));

    // In GYROSCOPE mode the platform's virtual device already turns the arrows and the stick into tilt.
    if (mode == GameSettings::InputMode::UI) yoke(input);
}

void DesktopControls::throttle(InputManager& input, float direction) {
    GameObject* lever = GameObject::find("ThrottleStick");
    const ThrottleStickScript* script = lever ? lever->getComponent<ThrottleStickScript>() : nullptr;
    // Without a lever in the scene, or before its script has its transform, there is no position
    // to start from.
    if (!script || !script->thisTransform) return;
    const float bottom = script->startPosition.y;
    const float top = bottom + script->distance;
    // From where the lever shows (the last touch may have been beyond its travel).
    const glm::vec3 p = script->thisTransform->position();
    const float from = std::clamp(p.y, bottom, top);
    // With a travel of 100 units and a frame of 0.02 s, full input moves the lever 100 / 2 * 0.02
    // = 1 unit, so the speed does not depend on the frame rate.
    const float step = direction * script->distance / kThrottleTravelSeconds * Time::deltaTime();
    input.pressHeld("ThrottleStick", glm::vec3(p.x, std::clamp(from + step, bottom, top), p.z));
}

void DesktopControls::yoke(InputManager& input) {
    GameObject* knob = GameObject::find("YokeJoystick");
    const YokeJoystickScript* script = knob ? knob->getComponent<YokeJoystickScript>() : nullptr;
    // A yoke already pressed this frame keeps its own position; keys and stick do not override it.
    if (!script || !script->thisTransform || InputManager::yokeJoystickPressed) return;
    const float travel = script->maxDistanceFromCenter;
    const glm::vec3 centre = script->startPosition;

    // Opposite arrows held together give 0 on that axis; if the other axis is 0 too, this counts
    // as no key held.
    const glm::vec2 keys(float(Input::getKey(KeyCode::RightArrow)) - float(Input::getKey(KeyCode::LeftArrow)),
                         float(Input::getKey(KeyCode::UpArrow)) - float(Input::getKey(KeyCode::DownArrow)));
    glm::vec2 stick(padAxis(ControllerAxis::LeftX), padAxis(ControllerAxis::LeftY));
    // Tested on the stick's length rather than per axis, so a small sideways part of a large push
    // is kept.
    if (glm::length(stick) < GameControllers::kDeadZone) stick = glm::vec2(0.0f);

    if (keys != glm::vec2(0.0f)) {
        // At 60 frames per second the step is 3 / 60 = 0.05, so a key takes a third of a second
        // from centre to full deflection.
        const float maxStep = kKeyYokeRate * Time::deltaTime();
        keyYoke_.x = math::moveTowards(keyYoke_.x, keys.x, maxStep);
        keyYoke_.y = math::moveTowards(keyYoke_.y, keys.y, maxStep);
    } else {
        // Let go: the knob drifts home by itself; the next press starts from where it is then.
        const glm::vec3 at = script->thisTransform->position();
        // Dividing by the travel turns the knob's offset into the -1..1 scale of the keys. This
        // also runs while the stick is in use, so an arrow pressed then continues from the knob's
        // position without a jump.
        keyYoke_ = glm::vec2(at.x - centre.x, at.y - centre.y) / travel;
    }
    // Held arrows take precedence over the stick; the two are not added.
    glm::vec2 deflection = keys != glm::vec2(0.0f) ? keyYoke_ : stick;
    if (deflection == glm::vec2(0.0f)) return;
    // Each axis is limited on its own, so up and right together can reach the corner (1, 1).
    deflection = glm::clamp(deflection, glm::vec2(-1.0f), glm::vec2(1.0f));
    input.pressHeld("YokeJoystick",
                    glm::vec3(centre.x + deflection.x * travel, centre.y + deflection.y * travel, centre.z));
}
