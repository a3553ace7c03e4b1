#include "autopilot/RoutePilot.h"

#include <algorithm>
#include <cmath>

#include "autopilot/Angles.h"
#include "autopilot/AttitudeHold.h"

namespace {
// Below this throttle the flight model drops the nose; the route never asks for less.
constexpr float kMinFlightThrottle = 0.45f;
}  // namespace

void RoutePilot::begin(const AircraftPose& p, float floor, float cruiseSpeed) {
    floor_ = floor;
    cruiseSpeed_ = cruiseSpeed;
    holdHeading_ = p.heading;
    holdHeight_ = p.position.y;
}

PilotCommand RoutePilot::fly(const AircraftPose& p, const std::optional<glm::vec3>& target,
                             AttitudeHold& hold, float dt) {
    if (target) {
        const glm::vec2 d(target->x - p.position.x, target->z - p.position.z);
        holdHeading_ = pilot::headingOf(d);
        const float distance = glm::length(d);
        // A checkpoint close behind lies inside the turning circle: an orbit would never reach it.
        // Fly on until it is a few turn radii away, then turn back to it.
        const float radius = p.speed * p.speed / (9.81f * std::tan(maxBank / pilot::kDeg));
        const bool behind = std::abs(pilot::wrap180(holdHeading_ - p.heading)) > 80.0f;
        if (behind && distance < 2.5f * radius) extending_ = true;
        if (extending_ && (!behind || distance > 3.0f * radius)) extending_ = false;
        if (extending_) holdHeading_ = p.heading;
        // Never lower than the floor until close: the way there may cross hills the player cannot
        // see from the cockpit either.
        holdHeight_ = distance > 400.0f ? std::max(target->y, floor_) : target->y;
    }
    PilotCommand c;
    c.roll = hold.rollFor(AttitudeHold::bankForHeading(holdHeading_, p, maxBank), p);
    const float climbWanted = std::clamp(0.25f * (holdHeight_ - p.position.y), -6.0f, 8.0f);
    c.pitch = hold.pitchFor(hold.pitchForClimb(climbWanted, p, dt), p);
    c.throttle = std::clamp(0.75f + 0.05f * (cruiseSpeed_ - p.speed), kMinFlightThrottle, 1.0f);
    return c;
}
