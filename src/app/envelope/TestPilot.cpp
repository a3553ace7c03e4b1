/*
 * Flies an aircraft through a scripted flight as a state machine that advances once per frame and
 * writes its commands to the shared InputManager fields. Each update takes one snapshot of the
 * aircraft, checks for a crash or the time limit, then runs the current phase, which steers,
 * measures and decides when to hand over to the next. The control laws are nested: height asks for
 * a path, path for a pitch, and the centre line for a bank. fly() must come first, since update
 * does nothing without an aircraft, and the flight ends when the phase reaches Done or fail() is
 * called.
 */
#include "app/envelope/TestPilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/envelope/TestRunway.h"
#include "flight/InputManager.h"
#include "flight/PlaneScript.h"
#include "flight/YokeJoystickScript.h"
#include "platform/GameObject.h"
#include "platform/MathUtil.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "session/GameManager.h"

namespace {
constexpr float kSettleSeconds = 3.0f;
constexpr float kRotatePitch = 8.0f;       // deg at rotation
constexpr float kClimbPathBase = 6.0f;     // deg of climb at the climb speed
constexpr float kClimbPathMax = 12.0f;     // deg
constexpr float kApproachThrottle = 0.5f;  // the most throttle before the wing lifts the aircraft away
constexpr float kApproachPitch = 1.0f;     // deg, nose just above the horizon on the way down
constexpr float kStoppedSpeed = 0.3f;      // m/s
constexpr float kSuspension = 0.1f;        // m; the flight model sets every wheel's travel to this

float deg(float radians) {
    return radians * math::kRad2Deg;
}
// A NaN comes out as hi, because the comparison inside std::min is false for it.
float clampf(float v, float lo, float hi) {
    return std::max(lo, std::min(hi, v));
}
}  // namespace

// These words end up in the "timeout: ..." outcomes and in the trace lines, so changing one
// changes the reported results.
const char* TestPilot::name(Phase phase) {
    switch (phase) {
        case Phase::Settle:
            return "settle";
        case Phase::TakeoffRoll:
            return "take-off roll";
        case Phase::Climb:
            return "climb";
        case Phase::Level:
            return "level";
        case Phase::RollTest:
            return "roll test";
        case Phase::RollRecover:
            return "roll recovery";
        case Phase::SlowDown:
            return "slow down";
        case Phase::Approach:
            return "approach";
        case Phase::Flare:
            return "flare";
        case Phase::Rollout:
            return "roll-out";
        case Phase::BrakeRunUp:
            return "brake test run-up";
        case Phase::BrakeStop:
            return "brake test stop";
        case Phase::PitchNudge:
            return "pitch nudge";
        case Phase::PitchWatch:
            return "pitch watch";
        case Phase::NudgeRecover:
            return "nudge recovery";
        case Phase::RollNudge:
            return "roll nudge";
        case Phase::RollWatch:
            return "roll watch";
        case Phase::Done:
            return "done";
    }
    // Reached only for a value outside the enumerators; without a default case the compiler can
    // warn when a new phase has no name.
    return "?";
}

// Both pointers are dereferenced here, so neither may be null. The aircraft and its body are
// borrowed and read again on later frames, so they must outlive the flight.
void TestPilot::fly(PlaneScript* plane, const AircraftData* data, const Settings& settings) {
    plane_ = plane;
    body_ = plane->body();
    data_ = data;
    settings_ = settings;
    result_ = EnvelopeResult();
    result_.name = data->name;
    handling_ = HandlingResult();
    handling_.name = data->name;
    enter(Phase::Settle);
    time_ = 0.0f;
    failed_ = false;
}

// Restarting the phase clock here is what lets the limits in update count from the start of their
// own phase.
void TestPilot::enter(Phase phase) {
    phase_ = phase;
    phaseTime_ = 0.0f;
}

// The first failure wins. The phase is left as it was, and finished() turns true, so later frames
// neither steer nor measure.
void TestPilot::fail(const std::string& outcome) {
    if (failed_) return;
    failed_ = true;
    result_.outcome = outcome;
    result_.flightSeconds = time_;
}

// A failure recorded in the envelope result also decides the handling outcome. An unfinished
// flight reports its phase, for example "timeout: pitch watch".
HandlingResult TestPilot::handlingResult() const {
    HandlingResult r = handling_;
    if (failed_)
        r.outcome = result_.outcome;
    else if (phase_ != Phase::Done)
        r.outcome = std::string("timeout: ") + name(phase_);
    return r;
}

// Can be read in mid-flight: an empty outcome means nothing has ended the flight yet, and zero
// flight seconds mean that no end time was stamped, so the running clock is used.
EnvelopeResult TestPilot::result() const {
    EnvelopeResult r = result_;
    if (r.outcome.empty()) r.outcome = std::string("timeout: ") + name(phase_);
    if (r.flightSeconds == 0.0f) r.flightSeconds = time_;
    return r;
}

// ---------------------------------------------------------------------------------------------------
// Reading the aircraft, as the instruments show it

TestPilot::State TestPilot::read() const {
    State s;
    Transform* t = plane_->transform();
    s.position = t->position();
    s.velocity = body_->velocity();
    s.fwd = t->forward();
    s.up = t->up();
    s.right = t->right();
    s.speed = glm::length(s.velocity);
    s.sink = s.velocity.y;
    // Rounding can leave a unit vector's y slightly above 1, where asin would return NaN, hence
    // the clamp.
    s.pitch = deg(std::asin(clampf(s.fwd.y, -1.0f, 1.0f)));
    // With the right wing down, right.y is negative: right.y -0.5 and up.y 0.866 give a bank of
    // +30 degrees.
    s.bank = deg(std::atan2(-s.right.y, s.up.y));
    s.heading = deg(std::atan2(s.fwd.x, s.fwd.z));
    const glm::vec3 w = body_->angularVelocity();
    // The minus signs turn rotation about the right and forward axes into nose-up and
    // right-wing-down rates, matching the signs of pitch and bank.
    s.pitchRate = -deg(glm::dot(w, s.right));
    s.rollRate = -deg(glm::dot(w, s.fwd));
    s.yawRate = deg(glm::dot(w, s.up));
    const float horizontal = std::sqrt(s.velocity.x * s.velocity.x + s.velocity.z * s.velocity.z);
    // Below 1 m/s the direction of travel is mostly noise, so the path counts as level.
    s.pathAngle = s.speed > 1.0f ? deg(std::atan2(s.velocity.y, horizontal)) : 0.0f;

    // Without wheels the height stays huge and allWheels starts false, so such an aircraft is not
    // taken to be standing on its gear.
    s.gearHeight = 1e9f;
    s.allWheels = !plane_->wheels.wheelColliders.empty();
    for (WheelCollider* wheel : plane_->wheels.wheelColliders) {
        const glm::vec3 centre = wheel->transform()->transformPoint(wheel->center());
        // The lowest point the tyre can reach: a wheel centre at 0.9 m with a 0.35 m radius gives
        // 0.9 - 0.1 - 0.35 = 0.45 m. The runway surface is taken to be at y = 0.
        s.gearHeight = std::min(s.gearHeight, centre.y - kSuspension - wheel->radius());
        s.anyWheel = s.anyWheel || wheel->isGrounded();
        s.allWheels = s.allWheels && wheel->isGrounded();
    }
    return s;
}

// Steady rate where torque and angular drag balance. The step factor belongs to a step that
// divides the rate by 1 + d*dt and then adds torque / inertia * dt. At 30 m/s and sensitivity 1
// the torque is 21 * 1000 = 21000; with inertia 10000 and drag 1 that is 2.1 rad/s, about 120
// deg/s, before the small step factor.
float TestPilot::pitchAuthority(float v) const {
    // Zero tells holdPitch to centre the yoke instead of dividing by a tiny authority.
    if (v < 15.0f) return 0.0f;
    // The floor keeps the division below finite for a body with little or no angular drag.
    const float d = std::max(body_->angularDrag(), 0.05f);
    const float torque =
        (std::clamp(v, 10.0f, 50.0f) - 9.0f) * 100.0f * plane_->controls.pitchSensitivity * 10.0f;
    return deg(torque * (1.0f + d * Time::kFixedDeltaTime) / (body_->inertiaTensor().x * d));
}

// As for pitch, but with the roll sensitivity, the inertia about z and a speed offset of 8. Above
// 50 m/s the torque stops growing, so the authority does too.
float TestPilot::rollAuthority(float v) const {
    if (v < 15.0f) return 0.0f;
    const float d = std::max(body_->angularDrag(), 0.05f);
    const float torque =
        (std::clamp(v, 10.0f, 50.0f) - 8.0f) * 100.0f * plane_->controls.rollSensitivity * 10.0f;
    return deg(torque * (1.0f + d * Time::kFixedDeltaTime) / (body_->inertiaTensor().z * d));
}

// ---------------------------------------------------------------------------------------------------
// Control laws

void TestPilot::holdPitch(const State& s, float targetPitch, float dt) {
    // The pitch error sets a wanted rate, and the wanted rate divided by the authority sets the
    // yoke. With drag 1, authority 20, an error of 5 degrees, an empty integral and a present rate
    // of 2 deg/s, the gain is 0.8, the wanted rate 4 and the input -(4 + 0.5 * 2) / 20 = -0.25.
    const float authority = pitchAuthority(s.speed);
    if (authority < 1e-3f) {
        InputManager::pitch = 0.0f;
        return;
    }
    const float d = std::max(body_->angularDrag(), 0.05f);
    const float error = targetPitch - s.pitch;
    // The integral removes a lasting error, such as a trim moment. Its limit stops a long climb or
    // a saturated yoke from storing up a large overshoot.
    pitchIntegral_ = clampf(pitchIntegral_ + error * dt, -30.0f, 30.0f);
    const float gain = std::min(1.5f, 0.8f * d);
    // Asking for at most 60 percent of the authority leaves some yoke in hand for the rate
    // correction.
    const float maxRate = std::min(10.0f, 0.6f * authority);
    const float wantedRate = clampf(gain * error + 0.3f * gain * pitchIntegral_, -maxRate, maxRate);
    // Nose-up rate answers a negative pitch input.
    const float input = -(wantedRate + 0.5f * (wantedRate - s.pitchRate)) / authority;
    InputManager::pitch = clampf(input, -1.0f, 1.0f);
}

void TestPilot::holdPath(const State& s, float targetPath, float dt) {
    // The wing needs some angle of attack; learn it from what the aircraft does now.
    const float alpha = s.pitch - s.pathAngle;
    // The first call takes the present angle as it is, since smoothing up from zero would command
    // too low a nose for several seconds.
    if (!alphaValid_) {
        alphaEstimate_ = alpha;
        alphaValid_ = true;
    }
    // Smoothing over about 3 s; the min keeps a long frame from stepping past the measured value.
    alphaEstimate_ += (alpha - alphaEstimate_) * std::min(1.0f, dt / 3.0f);
    // For a target path of 6 degrees, a learned angle of 4 and a present path of 5, the nose goes
    // to 6 + 4 + 0.8 * 1 = 10.8 degrees.
    const float targetPitch =
        targetPath + clampf(alphaEstimate_, -5.0f, 15.0f) + 0.8f * (targetPath - s.pathAngle);
    holdPitch(s, clampf(targetPitch, -15.0f, 25.0f), dt);
}

// The height error becomes a vertical speed, then a path angle. At 60 m/s and 40 m too low, 0.25 *
// 40 = 10 m/s is cut to 0.08 * 60 = 4.8 m/s, a path of about 4.6 degrees.
void TestPilot::holdHeight(const State& s, float height, float dt) {
    const float maxSink = std::max(3.0f, 0.08f * s.speed);
    const float wantedVertical = clampf(0.25f * (height - s.position.y), -maxSink, maxSink);
    const float path = deg(std::asin(clampf(wantedVertical / std::max(s.speed, 1.0f), -0.5f, 0.5f)));
    holdPath(s, path, dt);
}

// Works like holdPitch but without an integral. With drag 1, authority 40, no roll rate and 20
// degrees of right bank to gain, the wanted rate is 16 deg/s and the input -(16 + 8) / 40 = -0.6.
void TestPilot::holdBank(const State& s, float targetBank) {
    const float authority = rollAuthority(s.speed);
    if (authority < 1e-3f) {
        InputManager::roll = 0.0f;
        return;
    }
    const float d = std::max(body_->angularDrag(), 0.05f);
    const float gain = std::min(2.0f, 0.8f * d);
    const float wantedRate = clampf(gain * (targetBank - s.bank), -0.7f * authority, 0.7f * authority);
    // A right-wing-down rate answers a negative roll input.
    const float input = -(wantedRate + 0.5f * (wantedRate - s.rollRate)) / authority;
    InputManager::roll = clampf(input, -1.0f, 1.0f);
}

// Aims at a point on the line x = 0 some way ahead, so the intercept angle shrinks as the offset
// does. At x = 100 m and 40 m/s the point is 400 m ahead, the wanted heading -14 degrees and, from
// heading 0, the bank -21 degrees.
void TestPilot::holdCentreLine(const State& s) {
    const float lookAhead = std::max(400.0f, 10.0f * s.speed);
    const float wantedHeading = -deg(std::atan(s.position.x / lookAhead));
    const float headingError = math::deltaAngle(s.heading, wantedHeading);
    holdBank(s, clampf(1.5f * headingError, -25.0f, 25.0f));
    // Clears the rudder that steerOnGround may have left behind from the take-off roll.
    InputManager::rudder = 0.0f;
}

// Same aim as in the air but with a shorter look-ahead and the rudder. At 5 m/s and x = 2 m the
// wanted heading is -2.9 degrees, so from heading 0 the rudder is about -0.43; the yaw rate term
// damps the swing.
void TestPilot::steerOnGround(const State& s) {
    const float lookAhead = std::max(40.0f, 4.0f * s.speed);
    const float wantedHeading = -deg(std::atan(s.position.x / lookAhead));
    const float headingError = math::deltaAngle(s.heading, wantedHeading);
    InputManager::rudder = clampf(0.15f * headingError - 0.1f * s.yawRate, -1.0f, 1.0f);
    // Keeps the wings level once there is roll authority; at lower speed it centres the roll
    // input.
    holdBank(s, 0.0f);
}

// ---------------------------------------------------------------------------------------------------
// The handling nudges

void TestPilot::nudge(const State& s, float& axis, float input, HandlingResult::Nudge& n) {
    // axis refers to InputManager::pitch or InputManager::roll, so assigning it moves the control
    // itself. The other axis is zeroed by the caller.
    InputManager::forward = 1.0f;
    InputManager::rudder = 0.0f;
    axis = input;
    n.peakPitchRate = std::max(n.peakPitchRate, std::fabs(s.pitchRate));
    n.peakRollRate = std::max(n.peakRollRate, std::fabs(s.rollRate));
    // With 0.5 s at 45 frames per second the input is held for 23 frames. The last fast time is
    // then cleared because it counts from the release.
    if (phaseTime_ >= settings_.nudgeSeconds) {
        n.lastFastTime = 0.0f;
        enter(phase_ == Phase::PitchNudge ? Phase::PitchWatch : Phase::RollWatch);
    }
}

void TestPilot::watch(const State& s, float& axis, HandlingResult::Nudge& n) {
    InputManager::forward = 1.0f;
    InputManager::rudder = 0.0f;
    // Let go, the on-screen knob drifts home by a fixed fraction each frame and the input with it.
    axis *= 1.0f - YokeJoystickScript::kDriftFraction;
    // Multiplying alone would never quite centre the input. With a drift of a tenth per frame, a
    // full input falls below this limit after 66 frames, about 1.5 s at 45 frames per second.
    if (std::fabs(axis) < 1e-3f) axis = 0.0f;
    // Peaks are still taken after the release, because the input fades gradually and one axis can
    // disturb the other.
    n.peakPitchRate = std::max(n.peakPitchRate, std::fabs(s.pitchRate));
    n.peakRollRate = std::max(n.peakRollRate, std::fabs(s.rollRate));
    if (std::fabs(s.pitchRate) >= settings_.settledRate || std::fabs(s.rollRate) >= settings_.settledRate)
        n.lastFastTime = phaseTime_;
    if (phaseTime_ < settings_.watchSeconds) return;
    // Settled when the last second of the watch, at least, was calm.
    n.settled = n.lastFastTime <= settings_.watchSeconds - 1.0f;
    // With an 8 s watch, a last fast frame at 2.4 s gives 2.4 s and settled; one at 7.5 s gives 8
    // s and not settled.
    n.settleSeconds = n.settled ? n.lastFastTime : settings_.watchSeconds;
    axis = 0.0f;
    enter(phase_ == Phase::PitchWatch ? Phase::NudgeRecover : Phase::Done);
}

// ---------------------------------------------------------------------------------------------------
// The profile

void TestPilot::update() {
    // Once the flight is finished the controls keep the values last written.
    if (!plane_ || finished()) return;
    const float dt = Time::deltaTime();
    // A frame without time would add nothing to the clocks or averages, so it is skipped.
    if (dt <= 0.0f) return;
    time_ += dt;
    phaseTime_ += dt;
    // Read before any control is written, so the whole frame decides from one snapshot.
    const State s = read();

    // Comes before the phase code so that a broken aircraft adds no further measurements.
    if (plane_->damaged() || plane_->gameObject()->layerName() == "PlayerDamaged") {
        fail(std::string("crashed: ") + GameManager::name(plane_->currentDeathReason()));
        return;
    }
    if (time_ > settings_.timeLimit) {
        fail(std::string("timeout: ") + name(phase_));
        return;
    }
    if (settings_.traceInterval > 0.0f && time_ >= traceTime_) {
        traceTime_ = time_ + settings_.traceInterval;
        std::fprintf(
            stderr,
            "%7.2f %-14s pos %8.1f %6.1f %9.1f v %6.2f vy %6.2f pitch %6.2f bank %6.2f hdg %6.2f | "
            "thr %.2f pit %5.2f rol %5.2f rud %5.2f flp %2.0f gear %d brk %d | gnd %d wheels %d/%d T %.0f\n",
            time_, name(phase_), s.position.x, s.position.y, s.position.z, s.speed, s.sink, s.pitch, s.bank,
            s.heading, InputManager::forward, InputManager::pitch, InputManager::roll, InputManager::rudder,
            InputManager::flaps, int(InputManager::landingGear), int(InputManager::groundBrake),
            int(plane_->grounded()), int(s.anyWheel), int(s.allWheels), plane_->thrustValue());
    }
    const glm::vec2 liftRange = plane_->liftSettings.velocityRangeForLift;
    const bool retractable = plane_->wheels.hasLandingGear;

    switch (phase_) {
        case Phase::Settle:
            InputManager::forward = 0.0f;
            InputManager::flaps = 0.0f;
            InputManager::landingGear = true;
            InputManager::groundBrake = true;
            if (phaseTime_ >= kSettleSeconds) {
                // Taken after the aircraft has had time to settle, so the drop onto the wheels
                // does not count as take-off distance.
                rollStart_ = s.position;
                enter(Phase::TakeoffRoll);
            }
            break;

        case Phase::TakeoffRoll: {
            InputManager::groundBrake = false;
            InputManager::forward = 1.0f;
            InputManager::flaps = -1.0f;
            steerOnGround(s);
            // For a lift range of 20 to 40 m/s the nose comes up from 28 m/s; before that the
            // pitch input stays centred.
            const float rotateSpeed = liftRange.x + 0.4f * (liftRange.y - liftRange.x);
            if (s.speed >= rotateSpeed)
                holdPitch(s, kRotatePitch, dt);
            else
                InputManager::pitch = 0.0f;
            if (!plane_->grounded()) {
                result_.liftoffSpeed = s.speed;
                result_.takeoffRoll =
                    glm::length(glm::vec2(s.position.x - rollStart_.x, s.position.z - rollStart_.z));
                // Starts the first climb window at lift-off and makes holdPath learn the angle of
                // attack afresh from the airborne attitude.
                climbWindowTime_ = 0.0f;
                climbWindowHeight_ = s.position.y;
                alphaValid_ = false;
                enter(Phase::Climb);
            } else if (phaseTime_ > 240.0f) {
                fail("timeout: take-off roll");
            }
            break;
        }

        case Phase::Climb: {
            InputManager::forward = 1.0f;
            const float height = s.position.y;
            // Gear first, flaps higher up, so that drag and lift do not both change at once close
            // to the ground.
            if (height > 15.0f && retractable) InputManager::landingGear = false;
            if (height > 30.0f) InputManager::flaps = 0.0f;
            holdCentreLine(s);
            const float climbSpeed = 1.25f * liftRange.y;
            // Speed is held by trading climb for it. With the lift range ending at 40 m/s the
            // climb speed is 50: at 50 the path is 6 degrees, at 56 it is 9, and at 40 it falls to
            // 1.
            float path = clampf(kClimbPathBase + 0.5f * (s.speed - climbSpeed), 1.0f, kClimbPathMax);
            if (height < 15.0f) path = std::min(path, 5.0f);
            // Level off smoothly into the cruise height.
            const float toGo = settings_.cruiseHeight - height;
            // With 20 m to go at 50 m/s the limit is asin(4 / 50) + 0.5, about 5.1 degrees. The
            // extra half degree keeps the aircraft climbing until it is within 5 m.
            path = std::min(path,
                            deg(std::asin(clampf(0.2f * toGo / std::max(s.speed, 1.0f), 0.0f, 0.5f))) + 0.5f);
            holdPath(s, path, dt);
            climbWindowTime_ += dt;
            // Climb rate is the best average over windows of about 3 s: 24 m gained in 3 s counts
            // as 8 m/s. Windows that end at 30 m or lower are discarded.
            if (climbWindowTime_ >= 3.0f) {
                if (height > 30.0f)
                    result_.climbRate =
                        std::max(result_.climbRate, (height - climbWindowHeight_) / climbWindowTime_);
                climbWindowTime_ = 0.0f;
                climbWindowHeight_ = height;
            }
            if (toGo < 5.0f) {
                // Gives the first level frame a speed to compare with, so its change is a real
                // one.
                lastSpeed_ = s.speed;
                settledTime_ = 0.0f;
                enter(Phase::Level);
            } else if (phaseTime_ > 300.0f) {
                fail("timeout: climb");
            }
            break;
        }

        case Phase::Level: {
            InputManager::forward = 1.0f;
            InputManager::flaps = 0.0f;
            if (retractable) InputManager::landingGear = false;
            holdCentreLine(s);
            holdHeight(s, settings_.cruiseHeight, dt);
            result_.topSpeed = std::max(result_.topSpeed, s.speed);
            // Settled: less than 0.05 m/s^2 of change, held for 5 s.
            if (std::fabs(s.speed - lastSpeed_) < 0.05f * dt &&
                std::fabs(s.position.y - settings_.cruiseHeight) < 10.0f)
                settledTime_ += dt;
            else
                settledTime_ = 0.0f;
            lastSpeed_ = s.speed;
            // The upper limit lets an aircraft that keeps hunting in speed or height go on with
            // the highest speed seen so far.
            if ((phaseTime_ >= settings_.levelSecondsMin && settledTime_ >= 5.0f) ||
                phaseTime_ >= settings_.levelSecondsMax) {
                rollTestPeak_ = 0.0f;
                if (settings_.handling) {
                    handling_.cruiseSpeed = s.speed;
                    enter(Phase::PitchNudge);
                } else {
                    enter(Phase::RollTest);
                }
            }
            break;
        }

        case Phase::RollTest:
            InputManager::forward = 1.0f;
            InputManager::roll = 1.0f;  // full left roll
            InputManager::rudder = 0.0f;
            // Writes only the pitch input, so the full roll set above stays in place;
            // holdCentreLine would overwrite it.
            holdHeight(s, settings_.cruiseHeight, dt);
            rollTestPeak_ = std::max(rollTestPeak_, std::fabs(s.rollRate));
            // A quick roller ends at 60 degrees of bank, a slow one after 3 s. The peak is
            // reported, whether or not the rate had become steady.
            if (std::fabs(s.bank) > 60.0f || phaseTime_ > 3.0f) {
                result_.rollRate = rollTestPeak_;
                enter(Phase::RollRecover);
            }
            break;

        case Phase::RollRecover:
            InputManager::forward = 1.0f;
            holdCentreLine(s);
            holdHeight(s, settings_.cruiseHeight, dt);
            // At least 5 s to recover, then on as soon as the aircraft is level and lined up;
            // after 30 s it goes on regardless.
            if (phaseTime_ > 30.0f || (phaseTime_ > 5.0f && std::fabs(s.bank) < 3.0f &&
                                       std::fabs(s.heading) < 3.0f && std::fabs(s.position.x) < 20.0f))
                enter(Phase::SlowDown);
            break;

        case Phase::SlowDown:
            // Throttle back to half with flaps and gear: at half throttle or less the wing carries only
            // about two thirds of the weight, so the aircraft settles into a steady descent of a few m/s
            // at the speed where half thrust meets the drag of flaps and gear. The pilot keeps the nose
            // just above the horizon and the wings level and lets it come down.
            InputManager::forward = kApproachThrottle;
            InputManager::landingGear = true;
            InputManager::flaps = -1.0f;
            holdCentreLine(s);
            // Holds an attitude rather than a height, since holdHeight would fight the descent
            // wanted here.
            holdPitch(s, kApproachPitch, dt);
            // From a cruise height of 300 m the approach begins below 150 m.
            if (s.position.y < 0.5f * settings_.cruiseHeight) {
                // Despite its name this holds a running mean; starting it at the present speed
                // avoids a slow rise from zero.
                approachSpeedSum_ = s.speed;
                enter(Phase::Approach);
            } else if (phaseTime_ > 400.0f) {
                fail("timeout: slow down");
            }
            break;

        case Phase::Approach:
            InputManager::forward = kApproachThrottle;
            InputManager::landingGear = true;
            InputManager::flaps = -1.0f;
            holdCentreLine(s);
            holdPitch(s, kApproachPitch, dt);
            // Smoothing over about 10 s, so the reported speed follows the later part of the
            // approach more than its start.
            approachSpeedSum_ += (s.speed - approachSpeedSum_) * std::min(1.0f, dt / 10.0f);
            result_.approachSpeed = approachSpeedSum_;
            if (s.gearHeight < 5.0f || s.anyWheel)
                enter(Phase::Flare);
            else if (phaseTime_ > 400.0f)
                fail("timeout: approach");
            break;

        case Phase::Flare:
            // The last metres as on the approach, wings level, until the wheels meet the runway.
            InputManager::forward = kApproachThrottle;
            // The centre line is no longer followed, because its banks of up to 25 degrees would
            // bring a wing low near the ground.
            holdBank(s, 0.0f);
            InputManager::rudder = 0.0f;
            holdPitch(s, kApproachPitch, dt);
            if (s.anyWheel || plane_->grounded()) {
                // Values of the first frame in which contact is seen. The sink is negative on the
                // way down, because vertical speed counts positive upwards.
                result_.touchdownSpeed = s.speed;
                result_.touchdownSink = s.sink;
                touchdownPoint_ = s.position;
                enter(Phase::Rollout);
            } else if (phaseTime_ > 60.0f) {
                fail("timeout: flare");
            }
            break;

        case Phase::Rollout:
            InputManager::forward = 0.0f;
            InputManager::flaps = 0.0f;
            steerOnGround(s);
            holdPitch(s, -1.0f, dt);
            // Must follow holdPitch, which writes the full range; the limit keeps the nose from
            // being forced down hard on the runway.
            InputManager::pitch = clampf(InputManager::pitch, -0.3f, 0.3f);
            // Braking waits until the wheels are all down, or 2 s at most in case one of them
            // keeps bouncing.
            InputManager::groundBrake = s.allWheels || phaseTime_ > 2.0f;
            // Tested before the speed, so an aircraft that stops beside the runway is not counted
            // as landed.
            if (!TestRunway::onRunway(s.position.x, s.position.z, settings_.runwayLength)) {
                fail("off-runway");
            } else if (s.speed < kStoppedSpeed) {
                result_.landingRoll = glm::length(
                    glm::vec2(s.position.x - touchdownPoint_.x, s.position.z - touchdownPoint_.z));
                InputManager::groundBrake = false;
                enter(settings_.brakeTest ? Phase::BrakeRunUp : Phase::Done);
            } else if (phaseTime_ > 200.0f) {
                fail("timeout: roll-out");
            }
            break;

        case Phase::BrakeRunUp:
            InputManager::groundBrake = false;
            InputManager::forward = 0.5f;
            InputManager::pitch = 0.0f;
            steerOnGround(s);
            // Braking starts from the first frame at or above the test speed, so the true starting
            // speed can be slightly higher than the setting.
            if (s.speed >= settings_.brakeTestSpeed) {
                brakePoint_ = s.position;
                enter(Phase::BrakeStop);
            } else if (phaseTime_ > 120.0f) {
                fail("timeout: brake test run-up");
            }
            break;

        case Phase::BrakeStop:
            InputManager::forward = 0.0f;
            InputManager::groundBrake = true;
            InputManager::pitch = 0.0f;
            steerOnGround(s);
            if (s.speed < kStoppedSpeed) {
                // Straight-line distance over the ground, which leaves out any weaving during the
                // stop.
                result_.stopDistance =
                    glm::length(glm::vec2(s.position.x - brakePoint_.x, s.position.z - brakePoint_.z));
                enter(Phase::Done);
            } else if (phaseTime_ > 60.0f) {
                fail("timeout: brake test stop");
            }
            break;

        case Phase::PitchNudge:
            // Centres the other axis so that the measured response comes from the pitch input
            // alone.
            InputManager::roll = 0.0f;
            nudge(s, InputManager::pitch, -1.0f, handling_.pitch);  // full nose up
            break;

        case Phase::PitchWatch:
            InputManager::roll = 0.0f;
            watch(s, InputManager::pitch, handling_.pitch);
            break;

        case Phase::NudgeRecover:
            InputManager::forward = 1.0f;
            holdCentreLine(s);
            holdHeight(s, settings_.cruiseHeight, dt);
            // Waits for a calm, level state near cruise height so that the roll nudge does not
            // measure leftovers of the pitch nudge; after 60 s it goes ahead anyway.
            if (phaseTime_ > 60.0f ||
                (phaseTime_ > 10.0f && std::fabs(s.bank) < 2.0f && std::fabs(s.pitchRate) < 0.5f &&
                 std::fabs(s.sink) < 1.0f && std::fabs(s.position.y - settings_.cruiseHeight) < 20.0f))
                enter(Phase::RollNudge);
            break;

        case Phase::RollNudge:
            // The recovery has just been steering with pitch, so this clears its last input.
            InputManager::pitch = 0.0f;
            nudge(s, InputManager::roll, 1.0f, handling_.roll);  // full left roll
            break;

        case Phase::RollWatch:
            InputManager::pitch = 0.0f;
            watch(s, InputManager::roll, handling_.roll);
            break;

        case Phase::Done:
            break;
    }

    // Runs in the same frame that enters Done, because the next update returns at once. The
    // handling flight ends in the air, so it skips the parking controls and the runway check.
    if (phase_ == Phase::Done && !failed_ && settings_.handling) {
        handling_.outcome = "settled";
        result_.outcome = "settled";
        result_.flightSeconds = time_;
    } else if (phase_ == Phase::Done && !failed_) {
        InputManager::groundBrake = true;
        InputManager::forward = 0.0f;
        result_.flightSeconds = time_;
        if (!TestRunway::onRunway(s.position.x, s.position.z, settings_.runwayLength))
            result_.outcome = "off-runway";
        else
            result_.outcome = "landed";
    }
}
