/*
 * Gathers tilt, touches and desktop input into the shared static control state once per frame. An
 * update first settles the input mode and tilt, then clears the one-frame fields, and only then
 * lets touches and desktop controls write them. Both go through named presses: pressBegan for what
 * happens once, pressHeld for what repeats while the press lasts. Fingers that began on the lever
 * or the knob are remembered between frames, so they skip the ray lookup until they lift.
 */
#include "flight/InputManager.h"

#include <algorithm>
#include <exception>

#include "flight/DesktopControls.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

InputManager::InputManager() : desktop_(std::make_unique<DesktopControls>()) {}
// Defined here, where DesktopControls is a complete type, because the unique_ptr must be able to
// delete it.
InputManager::~InputManager() = default;

void InputManager::resetFlightControls() {
    roll = 0.0f;
    pitch = 0.0f;
    rudder = 0.0f;
    forward = 0.0f;
    reverse = 0.0f;
    flaps = 0.0f;
    landingGear = true;
    groundBrake = false;
}

void InputManager::resetForTests() {
    resetFlightControls();
    clickedButton.clear();
    refresh = false;
    throttleStickYPosition = 0.0f;
    yokeJoystickPosition = glm::vec2(0.0f, 0.0f);
    yokeJoystickPressed = false;
    yokeRederiveRequests = 0;
}

void InputManager::start() {
    GameObject* cameraObject = GameObject::find("UICamera");
    uiCamera = cameraObject ? cameraObject->getComponent<Camera>() : nullptr;
    if (!uiCamera) Log::warn("InputManager: no \"UICamera\" with a camera; touches do nothing");
    // Captures belong to touches of the moment, so a starting component holds none.
    throttleFinger_.reset();
    yokeFinger_.reset();
    // Only these; the click and the lever positions keep what the previous scene left.
    forward = 0.0f;
    reverse = 0.0f;
    landingGear = true;
    flaps = 0.0f;
    roll = 0.0f;
    pitch = 0.0f;
    rudder = 0.0f;
}

void InputManager::update() {
    const GameSettings::InputMode mode = GameSettings::instance().getInputMode();
    noticeModeSwitch(mode);
    if (mode == GameSettings::InputMode::GYROSCOPE) readGyroscope();
    // This must come before the touches and desktop controls, or it would wipe what they pressed
    // in this frame.
    clearFrameState();
    handleTouches();
    desktop_->apply(*this, mode);
    // Runs last because newRudder is final only after both input sources have had their turn.
    easeRudder();
}

void InputManager::noticeModeSwitch(GameSettings::InputMode mode) {
    // Leaving the tilt for the yoke: the tilt's last roll and pitch would stay (the yoke writes only
    // when its knob moves), so they start from level and the yoke derives them afresh from its knob.
    if (lastMode_ == GameSettings::InputMode::GYROSCOPE && mode == GameSettings::InputMode::UI) {
        roll = 0.0f;
        pitch = 0.0f;
        ++yokeRederiveRequests;
    }
    // lastMode_ is empty until the first update, so that update never counts as a switch.
    lastMode_ = mode;
}

void InputManager::readGyroscope() {
    if (!Input::gyroEnabled()) Input::setGyroEnabled(true);
    const DeviceOrientation::Attitude a = Input::deviceOrientation();
    // The dead zone cuts off and is not subtracted: 6.9 degrees gives 0, while 7 degrees gives 7 /
    // 90 * 2, about 0.16 of full roll.
    const float r = std::abs(a.roll) < kRollDeadZone ? 0.0f : a.roll;
    const float p = std::abs(a.pitch) < kPitchDeadZone ? 0.0f : a.pitch;
    roll = std::clamp(r / gyroMaxRoll * 2.0f, -1.0f, 1.0f);
    pitch = std::clamp(p / gyroMaxPitch * 2.0f, -1.0f, 1.0f);
}

void InputManager::clearFrameState() {
    groundBrake = false;
    refresh = false;
    yokeJoystickPressed = false;
    reverse = 0.0f;
    clickedButton.clear();
    newRudder = 0.0f;
}

void InputManager::handleTouches() {
    if (!uiCamera) return;
    for (const Touch& touch : Input::touches()) {
        // The try sits inside the loop, so a touch that throws is logged and the remaining ones
        // are still handled.
        try {
            const glm::vec3 point = uiCamera->screenToWorldPoint(glm::vec3(touch.position, 0.0f));
            // A beginning touch always goes to the ray, since what it lands on decides whether it
            // is captured.
            if (touch.phase != TouchPhase::Began && followCapturedTouch(touch, point)) continue;
            RaycastHit hit;
            if (!Physics::raycastUI(uiCamera->screenPointToRay(touch.position), hit)) continue;
            GameObject* hitObject = hit.gameObject();
            if (!hitObject) continue;
            const std::string name = hitObject->name();
            if (touch.phase == TouchPhase::Began) {
                pressBegan(name, point);
                capture(touch.fingerId, name);
            }
            // Also runs in the frame a touch begins, so held controls such as the brake respond at
            // once.
            pressHeld(name, point);
        } catch (const std::exception& e) {
            Log::error("InputManager: touch {}: {}", touch.fingerId, e.what());
        }
    }
}

void InputManager::capture(int fingerId, const std::string& name) {
    // A quick swipe leaves the lever's or the knob's collider within a frame or two; the finger that
    // began on it keeps it until it lifts.
    if (name == "ThrottleStick" || name == "ThrottleBack") throttleFinger_ = fingerId;
    if (name == "YokeJoystick") yokeFinger_ = fingerId;
}

bool InputManager::followCapturedTouch(const Touch& touch, const glm::vec3& worldPoint) {
    const bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // An empty optional equals no finger id, so nothing matches while the lever is free.
    if (throttleFinger_ == touch.fingerId) {
        // A finger that began on the track is also passed on as "ThrottleStick", because pressHeld
        // has no case for "ThrottleBack".
        pressHeld("ThrottleStick", worldPoint);
        // Released only after the press above, so the position at lift-off still counts.
        if (lifted) throttleFinger_.reset();
        return true;
    }
    if (yokeFinger_ == touch.fingerId) {
        pressHeld("YokeJoystick", worldPoint);
        if (lifted) yokeFinger_.reset();
        return true;
    }
    return false;
}

void InputManager::pressBegan(const std::string& name, const glm::vec3& worldPoint) {
    if (name == "RefreshButton") {
        refresh = true;
    } else if (name == "LandingGear") {
        // Toggles belong here and not in pressHeld, where they would flip again on every frame of
        // a long press.
        landingGear = !landingGear;
    } else if (name == "ThrottleBack") {
        throttleStickYPosition = worldPoint.y;
    } else if (name == "Flaps") {
        clickedButton = name;
        flaps = flaps == 0.0f ? -1.0f : 0.0f;
    } else {
        clickedButton = name;
    }
}

void InputManager::pressHeld(const std::string& name, const glm::vec3& worldPoint) {
    if (name == "RudderLeft") {
        // With both rudder keys held, the one handled last in the frame sets the target.
        newRudder = -1.0f;
    } else if (name == "RudderRight") {
        newRudder = 1.0f;
    } else if (name == "ThrottleStick") {
        throttleStickYPosition = worldPoint.y;
    } else if (name == "ReverseButton") {
        reverse = 1.0f;
    } else if (name == "GroundBrake") {
        groundBrake = true;
    } else if (name == "YokeJoystick") {
        yokeJoystickPosition = glm::vec2(worldPoint.x, worldPoint.y);
        yokeJoystickPressed = true;
    }
}

void InputManager::easeRudder() {
    // A 0.02 s frame closes 3 * 0.02 = 6% of the gap. The clamp stops a frame longer than a third
    // of a second from overshooting, and with no key held the target is 0, so the rudder eases
    // back to centre.
    rudder += (newRudder - rudder) * std::clamp(kRudderRate * Time::deltaTime(), 0.0f, 1.0f);
}
