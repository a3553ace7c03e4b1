/*
 * Answers every query from the InputSystem that is current at the moment of the call, and gives a
 * neutral value when there is none. Nothing is kept here between calls, so a different current
 * system takes effect with the next query.
 */
#include "platform/input/Input.h"

#include "platform/input/InputSystem.h"

namespace {
// Lives as long as the program, so touches() can return a reference to it when there is no input
// system.
const std::vector<Touch> kNoTouches;
}

int Input::touchCount() {
    const InputSystem* s = InputSystem::current();
    return s ? int(s->touches().size()) : 0;
}

Touch Input::getTouch(int index) {
    const auto& t = touches();
    // The size is made signed before the comparison, so a negative index fails the range test
    // instead of turning into a huge one. With two touches, indices 0 and 1 are read and -1 or 2
    // gives a default touch.
    return index >= 0 && index < int(t.size()) ? t[size_t(index)] : Touch{};
}

const std::vector<Touch>& Input::touches() {
    const InputSystem* s = InputSystem::current();
    return s ? s->touches() : kNoTouches;
}

bool Input::getKey(KeyCode key) {
    const InputSystem* s = InputSystem::current();
    return s && s->key(key);
}

bool Input::getKeyDown(KeyCode key) {
    const InputSystem* s = InputSystem::current();
    return s && s->keyDown(key);
}

bool Input::getKeyUp(KeyCode key) {
    const InputSystem* s = InputSystem::current();
    return s && s->keyUp(key);
}

bool Input::anyKey() {
    const InputSystem* s = InputSystem::current();
    return s && s->anyKey();
}

bool Input::anyKeyDown() {
    const InputSystem* s = InputSystem::current();
    return s && s->anyKeyDown();
}

glm::vec2 Input::mousePosition() {
    const InputSystem* s = InputSystem::current();
    return s ? s->mousePosition() : glm::vec2(0.0f);
}

int Input::controllerCount() {
    const InputSystem* s = InputSystem::current();
    return s ? s->controllers().count() : 0;
}

float Input::getAxis(ControllerAxis axis, int controller) {
    const InputSystem* s = InputSystem::current();
    return s ? s->controllers().axis(controller, axis) : 0.0f;
}

bool Input::getButton(ControllerButton button, int controller) {
    const InputSystem* s = InputSystem::current();
    return s && s->controllers().button(controller, button);
}

bool Input::getButtonDown(ControllerButton button, int controller) {
    const InputSystem* s = InputSystem::current();
    return s && s->controllers().buttonDown(controller, button);
}

bool Input::gyroEnabled() {
    const InputSystem* s = InputSystem::current();
    return s && s->gyroEnabled();
}

void Input::setGyroEnabled(bool enabled) {
    // Without an input system the request is dropped, not remembered for a later one.
    if (InputSystem* s = InputSystem::current()) s->setGyroEnabled(enabled);
}

DeviceOrientation::Attitude Input::deviceOrientation() {
    const InputSystem* s = InputSystem::current();
    return s ? s->orientation().attitude() : DeviceOrientation::Attitude{};
}

glm::ivec2 Input::screenSize() {
    const InputSystem* s = InputSystem::current();
    // The fallback is not zero, so code that divides by the width or height still works without an
    // input system.
    return s ? s->screenSize() : glm::ivec2(1280, 720);
}
