#include "autopilot/AttitudeHold.h"

#include <algorithm>
#include <cmath>

#include "autopilot/Angles.h"

void AttitudeHold::observe(const AircraftPose& p, float dt) {
    if (haveLast_ && dt > 0.0f) {
        pitchRate_ = (p.pitch - lastPitch_) / dt;
        bankRate_ = pilot::wrap180(p.bank - lastBank_) / dt;
    }
    lastPitch_ = p.pitch;
    lastBank_ = p.bank;
    haveLast_ = true;
}

float AttitudeHold::pitchFor(float pitchTarget, const AircraftPose& p) const {
    return 0.06f * (pitchTarget - p.pitch) - 0.02f * pitchRate_;
}

float AttitudeHold::rollFor(float bankTarget, const AircraftPose& p) const {
    return 0.03f * (bankTarget - p.bank) - 0.008f * bankRate_;
}

float AttitudeHold::bankForHeading(float heading, const AircraftPose& p, float maxBank) {
    return std::clamp(1.2f * pilot::wrap180(heading - p.heading), -maxBank, maxBank);
}

float AttitudeHold::pitchForClimb(float climbRate, const AircraftPose& p, float dt) {
    const float vyError = climbRate - p.velocity.y;
    pitchTrim_ = std::clamp(pitchTrim_ + 0.2f * vyError * dt, -5.0f, 10.0f);
    const float turnPitch = 4.0f * (1.0f - std::cos(p.bank / pilot::kDeg));
    return std::clamp(pitchTrim_ + 1.5f * vyError + turnPitch, -10.0f, 15.0f);
}
