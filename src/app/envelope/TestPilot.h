#pragma once
// The test pilot of the flight-test tool: a component that flies one aircraft through the scripted
// profile by writing only the shared control state (InputManager), as a player does, and measures the
// envelope on the way. It must be created before the aircraft, so its frame update runs before the
// aircraft copies the controls.
//
// Profile: settle on the runway; full throttle with flaps, rotate, lift off; climb (flaps and gear up)
// to cruise height; level at full throttle until the speed settles (top speed); a full roll input
// (roll rate) and back to wings level; throttle back and slow down; approach with flaps and gear,
// flare, touch down; brake to a stop; then a brake test: roll up to the test speed on the wheels and
// stop with full brakes.
//
// The handling profile (Settings::handling) flies the same way up to the settled level flight, then
// nudges: full nose-up pitch for `nudgeSeconds`, the yoke let go (it drifts home as the on-screen
// yoke does, a tenth of the way each frame) and the rates watched; back to level; then the same with
// full left roll. For each nudge it keeps the largest pitch and roll rate and the time after the
// release until both rates stay below `settledRate`.
//
// The pilot flies by the aircraft's own control authority, worked out from its tuning (torque factors,
// inertia and angular drag) the way a player learns how hard an aircraft answers the yoke.
#include <string>

#include <glm/glm.hpp>

#include "app/envelope/EnvelopeResult.h"
#include "app/envelope/HandlingResult.h"
#include "content/aircraft/AircraftData.h"
#include "platform/Component.h"

class PlaneScript;
class Rigidbody;

class TestPilot : public Component {
  public:
    struct Settings {
        float cruiseHeight = 300.0f;     // m
        float levelSecondsMin = 20.0f;   // s of level flight before the speed may count as settled
        float levelSecondsMax = 120.0f;  // s
        float brakeTestSpeed = 15.0f;    // m/s
        bool brakeTest = true;
        float runwayLength = 100000.0f;  // m, for the on-runway check
        float timeLimit = 1200.0f;       // s of simulated time for the whole profile
        float traceInterval = 0.0f;      // s between state lines on stderr; 0 for none
        // The handling profile instead of the landing: after the level flight, a full pitch nudge
        // and then a full roll nudge through the controls, each followed by the yoke let go.
        bool handling = false;
        float nudgeSeconds = 0.5f;  // s of full input
        float watchSeconds = 8.0f;  // s watched after the yoke is let go
        float settledRate = 2.0f;   // deg/s: both body rates below this count as settled
    };

    enum class Phase {
        Settle,
        TakeoffRoll,
        Climb,
        Level,
        RollTest,
        RollRecover,
        SlowDown,
        Approach,
        Flare,
        Rollout,
        BrakeRunUp,
        BrakeStop,
        PitchNudge,
        PitchWatch,
        NudgeRecover,
        RollNudge,
        RollWatch,
        Done,
    };

    void fly(PlaneScript* plane, const AircraftData* data, const Settings& settings);
    bool finished() const { return phase_ == Phase::Done || failed_; }
    Phase phase() const { return phase_; }
    static const char* name(Phase phase);
    // The measurements so far, with the outcome once finished.
    EnvelopeResult result() const;
    // The handling profile's nudges (zeros for the parts not flown).
    HandlingResult handlingResult() const;

  protected:
    void update() override;

  private:
    struct State {
        glm::vec3 position{0.0f}, velocity{0.0f}, fwd{0.0f}, up{0.0f}, right{0.0f};
        float speed = 0.0f;       // m/s
        float sink = 0.0f;        // vertical speed, m/s (positive up)
        float pitch = 0.0f;       // deg, nose up positive
        float bank = 0.0f;        // deg, right wing down positive
        float heading = 0.0f;     // deg, nose right positive, 0 along +z
        float pitchRate = 0.0f;   // deg/s nose up
        float rollRate = 0.0f;    // deg/s right wing down
        float yawRate = 0.0f;     // deg/s nose right
        float pathAngle = 0.0f;   // deg, climb positive
        float gearHeight = 0.0f;  // m of the lowest wheel bottom above the runway surface
        bool anyWheel = false;    // a wheel touches the ground
        bool allWheels = false;
    };

    State read() const;
    void enter(Phase phase);
    // Control laws; each writes one field of the control state.
    void holdPitch(const State& s, float targetPitch, float dt);
    void holdPath(const State& s, float targetPathAngle, float dt);
    void holdHeight(const State& s, float height, float dt);
    void holdBank(const State& s, float targetBank);
    void holdCentreLine(const State& s);
    void steerOnGround(const State& s);
    // Steady body rate (deg/s) that a full input gives at the current speed, per axis.
    float pitchAuthority(float speed) const;
    float rollAuthority(float speed) const;
    void fail(const std::string& outcome);
    // One frame of a nudge (full `input` on one axis) or of the watch after it (the yoke let go).
    void nudge(const State& s, float& axis, float input, HandlingResult::Nudge& n);
    void watch(const State& s, float& axis, HandlingResult::Nudge& n);

    PlaneScript* plane_ = nullptr;
    Rigidbody* body_ = nullptr;
    const AircraftData* data_ = nullptr;
    Settings settings_;
    Phase phase_ = Phase::Settle;
    float phaseTime_ = 0.0f;
    float time_ = 0.0f;
    bool failed_ = false;
    EnvelopeResult result_;

    // Control memory.
    float pitchIntegral_ = 0.0f;  // deg*s of pitch error
    float alphaEstimate_ = 0.0f;  // deg, pitch minus path angle, smoothed
    bool alphaValid_ = false;

    // Measurement memory.
    glm::vec3 rollStart_{0.0f};
    glm::vec3 touchdownPoint_{0.0f};
    glm::vec3 brakePoint_{0.0f};
    float climbWindowTime_ = 0.0f;
    float climbWindowHeight_ = 0.0f;
    float lastSpeed_ = 0.0f;
    float settledTime_ = 0.0f;
    float approachSpeedSum_ = 0.0f;
    float rollTestPeak_ = 0.0f;
    float traceTime_ = 0.0f;
    HandlingResult handling_;
};
