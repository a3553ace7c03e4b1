/*
 * Scales the turn by unscaled frame time, keeping its speed frame-rate independent.
 */
#include "content/world/Turntable.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

void Turntable::update() {
    transform()->rotate({0.0f, degreesPerSecond * Time::unscaledDeltaTime(), 0.0f}, true);
}
