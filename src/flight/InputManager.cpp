#include "flight/InputManager.h"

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
}
