#include "autopilot/LandingPilot.h"

#include <algorithm>

#include "autopilot/Angles.h"
#include "autopilot/AttitudeHold.h"

void LandingPilot::begin(const AircraftPose& p, const PilotView::FinishZone& zone, float cruiseSpeed,
                         float liftOffSpeed) {
    zone_ = zone;
    cruiseSpeed_ = cruiseSpeed;
    liftOffSpeed_ = liftOffSpeed;
    holdHeight_ = p.position.y;
}

PilotCommand LandingPilot::fly(const AircraftPose& p, AttitudeHold& hold, float dt) {
    PilotCommand c;
    const glm::vec2 d(zone_.centre.x - p.position.x, zone_.centre.z - p.position.z);
    c.roll = hold.rollFor(AttitudeHold::bankForHeading(pilot::headingOf(d), p, 35.0f), p);
    const float climbWanted = std::clamp(0.25f * (holdHeight_ - p.position.y), -6.0f, 8.0f);
    c.pitch = hold.pitchFor(hold.pitchForClimb(climbWanted, p, dt), p);
    c.throttle = std::clamp(0.75f + 0.05f * (cruiseSpeed_ - p.speed), 0.45f, 1.0f);
    return c;
}
