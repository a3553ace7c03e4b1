#include "autopilot/TakeoffPilot.h"

#include <algorithm>

#include "autopilot/Angles.h"
#include "autopilot/AttitudeHold.h"

void TakeoffPilot::begin(const AircraftPose& p) {
    start_ = p.position;
    runwayHeading_ = p.heading;
}

PilotCommand TakeoffPilot::fly(const AircraftPose& p, AttitudeHold& hold) {
    PilotCommand c;
    c.throttle = 1.0f;
    const float height = p.position.y - start_.y;
    if (!airborne_) {
        c.roll = hold.rollFor(0.0f, p);
        if (p.speed > rotateSpeed) c.pitch = hold.pitchFor(climbPitch, p);
        if (height > 5.0f) {
            liftOffSpeed_ = p.speed;
            airborne_ = true;
        }
    } else {
        const float bank = std::clamp(pilot::wrap180(runwayHeading_ - p.heading), -10.0f, 10.0f);
        c.roll = hold.rollFor(bank, p);
        c.pitch = hold.pitchFor(climbPitch, p);
        if (height > flapsUpHeight) flapsDown_ = false;
        if (height > climbHeight && !flapsDown_) done_ = true;
    }
    c.flapsDown = flapsDown_;
    return c;
}
