#include "autopilot/AttitudeHold.h"

#include <algorithm>
#include <cmath>

#include "autopilot/Angles.h"

namespace {
constexpr float kGravity = 9.81f;  // m/s^2
// The controls stiffen with speed up to 50 m/s: the share of their full effect at `speed` m/s.
float controlShare(float speed) {
    return std::max((std::clamp(speed, 10.0f, 50.0f) - 9.0f) / 41.0f, 0.05f);
}
}  // namespace

void AttitudeHold::observe(const AircraftPose& p, float dt) {
    if (haveLast_ && dt > 0.0f) {
        pitchRate_ = (p.pitch - lastPitch_) / dt;
        bankRate_ = pilot::wrap180(p.bank - lastBank_) / dt;
        noseRate_ = glm::dot(p.forward - lastForward_, lastUp_) / dt;
    }
    lastPitch_ = p.pitch;
    lastBank_ = p.bank;
    lastForward_ = p.forward;
    lastUp_ = p.up;
    haveLast_ = true;
}

float AttitudeHold::pitchFor(float pitchTarget, const AircraftPose& p) const {
    return 0.06f * (pitchTarget - p.pitch) - 0.02f * pitchRate_;
}

float AttitudeHold::rollFor(float bankTarget, const AircraftPose& p) const {
    return 0.03f * (bankTarget - p.bank) - 0.008f * bankRate_;
}

float AttitudeHold::pitchForClimb(float climbRate, const AircraftPose& p, float dt) {
    const float vyError = climbRate - p.velocity.y;
    pitchTrim_ = std::clamp(pitchTrim_ + 0.2f * vyError * dt, -5.0f, 10.0f);
    const float turnPitch = 4.0f * (1.0f - std::cos(p.bank / pilot::kDeg));
    return std::clamp(pitchTrim_ + 1.5f * vyError + turnPitch, -10.0f, 15.0f);
}

void AttitudeHold::learnPull(const AircraftPose& p, float dt) {
    // The nose answers the yoke after a fraction of a second: compare it with the pull as it was
    // then, and only when the pull was firm enough to tell.
    pullFelt_ += (pullSent_ - pullFelt_) * std::clamp(dt / 0.35f, 0.0f, 1.0f);
    if (std::abs(pullFelt_) < 0.04f || p.speed < 20.0f) return;
    const float seen = noseRate_ / (pullFelt_ * controlShare(p.speed));
    if (seen <= 0.0f) return;
    pullAuthority_ += (std::clamp(seen, 0.05f, 3.0f) - pullAuthority_) * std::clamp(dt / 0.7f, 0.0f, 1.0f);
}

float AttitudeHold::pullFor(float rate, const AircraftPose& p, float dt) {
    learnPull(p, dt);
    const float perUnit = pullAuthority_ * controlShare(p.speed);  // rad/s of nose per unit of yoke
    const float error = rate - noseRate_;
    pullTrim_ = std::clamp(pullTrim_ + 0.8f * error / perUnit * dt, -0.4f, 0.4f);
    pullSent_ = std::clamp((rate + error) / perUnit + pullTrim_, -1.0f, 1.0f);
    return pullSent_;
}

AttitudeHold::Yoke AttitudeHold::steerFor(const glm::vec3& bend, const AircraftPose& p, float maxBank,
                                          float dt) {
    Yoke y;
    if (p.speed < 5.0f) return y;
    const glm::vec3 along = p.velocity / p.speed;
    const glm::vec3 sky(0.0f, 1.0f, 0.0f);
    glm::vec3 side = glm::cross(sky, along);  // level, to the right of the flight path
    side = glm::length(side) > 0.05f ? glm::normalize(side) : p.right;
    const glm::vec3 lift = glm::cross(along, side);  // across the path, towards the sky

    // The force the aircraft must make across its path: the bend and what holds it up.
    const glm::vec3 need = bend + kGravity * sky;
    const float needSide = glm::dot(need, side), needUp = glm::dot(need, lift);
    // The wing's own lift takes its share; the pull makes the rest along the aircraft's up, so the
    // wings roll until that rest lies in their plane (never inverted: a small rest upwards at least).
    // The rest's direction falls as the bank grows: halve the bracket to where the two meet.
    const auto restAngle = [&](float bank) {
        const float restSide = needSide - wingLift_ * kGravity * std::sin(bank * 0.5f);
        const float restUp = needUp - wingLift_ * kGravity * std::cos(bank * 0.5f);
        return std::atan2(restSide, std::max(restUp, 0.1f * kGravity));
    };
    const float maxBankRad = maxBank / pilot::kDeg;
    float low = -maxBankRad, high = maxBankRad;  // radians, > 0 right wing down
    for (int i = 0; i < 14; ++i) {
        const float mid = 0.5f * (low + high);
        (restAngle(mid) > mid ? low : high) = mid;
    }
    const float bank = 0.5f * (low + high);
    bankWanted_ = bank * pilot::kDeg;
    // Firmer on the wings than the take-off's and the landing's hold: the route rolls from one
    // turn into the next between rings a few seconds apart.
    y.roll = 0.05f * (bankWanted_ - p.bank) - 0.01f * bankRate_;

    // Pull: the wing meets the air at an angle (nose over the path), and the air pushes it along
    // its up with 0.9 per second of the speed across it. With the wings where they lie now, choose
    // that push so the path bends as asked, the up-and-down part first (it keeps the aircraft off
    // the ground), after the wing's own lift has taken its share.
    const glm::vec3 wing = wingLift_ * kGravity * glm::normalize(p.up + sky);
    const float restUp = glm::dot(need - wing, lift), restSide = glm::dot(need - wing, side);
    const float upShare = glm::dot(p.up, lift), sideShare = glm::dot(p.up, side);
    constexpr float kUpFirst = 4.0f;  // weight of the up-and-down part over the sideways one
    const float wanted = (kUpFirst * restUp * upShare + restSide * sideShare) /
                         std::max(kUpFirst * upShare * upShare + sideShare * sideShare, 0.05f);
    const float angleWanted = std::asin(std::clamp(wanted / (0.9f * p.speed), -0.35f, 0.35f));
    const float angle = std::atan2(-glm::dot(along, p.up), glm::dot(along, p.forward));
    const float pathRate = glm::dot(bend, p.up) / p.speed;
    y.pitch = pullFor(pathRate + (angleWanted - angle) / 0.3f, p, dt);
    wingAngle_ = angle * pilot::kDeg;
    wingAngleWanted_ = angleWanted * pilot::kDeg;
    return y;
}
