#pragma once
// One thing that happened to the aircraft, as the flight model reports it on `FlightEvents`.
#include <glm/glm.hpp>

#include "flight/DeathReason.h"

struct FlightEvent {
    enum class Kind {
        TouchDown,    // an airborne aircraft met the ground or a runway and came through it
        Water,        // it touched the sea (fast: a crash follows at once; slow: the end in 0.2 s)
        BuildingHit,  // its body collider hit something solid (a crash follows when too fast)
        Crash,        // the flight is over: the body is frozen and `reason` says why
    };

    Kind kind = Kind::Crash;
    DeathReason reason = DeathReason::UNKOWN;  // Crash only
    glm::vec3 position{0.0f};                  // the aircraft's world position, metres
    float speed = 0.0f;                        // the body's speed when it happened, m/s
    bool onRunway = false;                     // TouchDown only: the contact was on layer "Runway"
};
