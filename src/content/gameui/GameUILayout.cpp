#include "content/gameui/GameUILayout.h"

#include "flight/ThrottleStickScript.h"
#include "flight/YokeJoystickScript.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Screen.h"

void GameUILayout::start() {
    apply();
}

void GameUILayout::update() {
    if (!applied_ || !(FlightDisplayLayout::forScreen(Screen::width(), Screen::height()) == layout_)) apply();
}

void GameUILayout::apply() {
    layout_ = FlightDisplayLayout::forScreen(Screen::width(), Screen::height());
    applied_ = true;
    // Read before the groups move: they carry the knob and the lever along.
    const glm::vec2 deflection = yoke ? yoke->deflection() : glm::vec2(0.0f);
    const float setting = throttle ? throttle->setting() : 0.0f;
    for (const Group& g : groups) {
        if (!g.transform) continue;
        g.transform->setPosition(layout_.toWorld(layout_.place(g.anchor, g.design), g.z));
        // x and y only: depth orders the layers of a control (panel, face, label) and stays.
        g.transform->setLocalScale(glm::vec3(layout_.scale, layout_.scale, 1.0f));
    }
    // The controls read their places from where the groups now put them.
    if (yoke) yoke->relayout(layout_.toWorld(layout_.yokeCentre()), layout_.yokeTravel(), deflection);
    if (throttle)
        throttle->relayout(layout_.toWorld(layout_.throttleIdle()), layout_.throttleTravel(), setting);
    if (turnDeviceMessage && turnDeviceMessage->activeSelf() != layout_.portrait)
        turnDeviceMessage->setActive(layout_.portrait);
}
