/*
 * Pilots one frame at a time: read the pose, let the player take over, pick the phase, ask that
 * phase's pilot for a command and pass it to the hands. The take-off's start position and lift-off
 * speed feed the route and the landing, so it comes first. Route and cruise swap as checkpoints
 * come and go; landing is final here, since no branch leaves it.
 */
#include "autopilot/Autopilot.h"

#include <cstdlib>

#include "autopilot/PilotView.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/render/ScreenLocator.h"

Autopilot* Autopilot::engage() {
    GameObject* o = GameObject::create("Autopilot");
    GameObject::dontDestroyOnLoad(o);
    auto* pilot = o->addComponent<Autopilot>();
    const char* t = std::getenv("AEROLARK_AUTOPILOT_TRACE");
    // A value under 1 is the period (game s) of the lines: a flare lasts only a few seconds.
    const float period = t ? float(std::atof(t)) : 0.0f;
    // A leading 0 turns tracing off unless the number is positive: "0" is off, "0.1" traces every
    // 0.1 s, and "1" keeps the default period.
    pilot->trace = t && *t && (*t != '0' || period > 0.0f);
    if (period > 0.0f && period < 1.0f) pilot->tracePeriod = period;
    // Copied once, so changing trace later does not reach the route pilot.
    pilot->route_.trace = pilot->trace;
    return pilot;
}

void Autopilot::onDestroy() {
    if (InputSystem* input = InputSystem::current()) hands_.releaseAll(*input);
}

void Autopilot::update() {
    InputSystem* input = InputSystem::current();
    AircraftPose p;
    // Nothing below runs on such a frame, so the take-off does not begin until the pose, input and
    // hands are all there.
    if (handedBack_ || !input || !PilotView::readPose(p) || !hands_.ready()) return;
    // Checked before any tap or command, so the pilot does not press against the player in the
    // same frame.
    if (PilotHands::playerTouched(*input)) {
        handBack(*input);
        return;
    }
    const float dt = Time::deltaTime();
    // In free flight a job position's panel offers contracts: open the list and take the first.
    if (const auto job = PilotView::contractButton()) {
        if (ScreenLocator::locate(*job)) {
            hands_.tap(*input, *job);
        } else if (ScreenLocator::locate("TakeAJobButton")) {
            // Tapped only while the contract's own button cannot be located, so opening and taking
            // happen on separate frames without stored state.
            hands_.tap(*input, "TakeAJobButton");
        }
    }
    if (!started_) {
        started_ = true;
        takeoff_.begin(p);
    }
    // Must precede the fly calls: the hold damps with rates taken from the difference between this
    // pose and the last.
    hold_.observe(p, dt);
    const float cruiseSpeed = takeoff_.liftOffSpeed() * cruiseSpeedFactor;
    const std::optional<glm::vec3> checkpoint = PilotView::nextCheckpoint();

    // A ring hanging low over the runway ahead is flown through straight after lift-off, before the
    // climb would carry the aircraft over it.
    const bool lowRingAhead =
        takeoff_.liftOffSpeed() > 0.0f && checkpoint &&
        checkpoint->y < takeoff_.startPosition().y + takeoff_.climbHeight - 15.0f &&
        glm::length(glm::vec2(checkpoint->x - p.position.x, checkpoint->z - p.position.z)) < 1500.0f &&
        p.position.y > takeoff_.startPosition().y + 8.0f;
    // The low ring ends the take-off early: with the start at 0 m and a climbHeight of 100, a ring
    // below 85 m and within 1500 m counts once the aircraft is above 8 m.
    if (phase_ == Phase::Takeoff && (takeoff_.done() || lowRingAhead)) {
        phase_ = Phase::Route;
        if (trace)
            Log::info("autopilot roll acceleration {:.2f} m/s^2, lift-off {:.1f} m/s",
                      takeoff_.rollAcceleration(), takeoff_.liftOffSpeed());
        route_.begin(p, takeoff_.startPosition().y + takeoff_.climbHeight, takeoff_.liftOffSpeed(),
                     PilotView::pilotClass());
    }
    // Tested after the take-off's switch, so one frame can go from take-off through route to
    // landing.
    if (phase_ == Phase::Route || phase_ == Phase::Cruise) {
        const auto zone = PilotView::finishZone();
        const auto ringsLeft = zone ? PilotView::checkpointsAhead(8) : std::vector<PilotView::Checkpoint>();
        // The last rings may hang on the landing's own final: then the landing flies through them.
        if (zone && (!checkpoint || LandingPilot::onFinal(*zone, ringsLeft))) {
            phase_ = Phase::Landing;
            landing_.begin(p, *zone, cruiseSpeed, takeoff_.liftOffSpeed(), checkpoint.has_value());
        } else {
            phase_ = checkpoint ? Phase::Route : Phase::Cruise;
            // Rings that lead to a landing: come down to a speed the landing can take.
            route_.setSpeedCap(zone ? landing_.leadInSpeed(p, *zone, ringsLeft, takeoff_.liftOffSpeed())
                                    : 0.0f);
        }
    }

    PilotCommand command;
    switch (phase_) {
        case Phase::Takeoff:
            command = takeoff_.fly(p, checkpoint, hold_, dt);
            break;
        case Phase::Route:
        case Phase::Cruise:
            // Cruise uses the route pilot too, with an empty checkpoint.
            command = route_.fly(p, checkpoint, hold_, dt);
            break;
        case Phase::Landing:
            command = landing_.fly(p, dt);
            break;
    }
    hands_.apply(command, *input);
    if (trace) logState(p, command);
}

void Autopilot::handBack(InputSystem& input) {
    // Released here because update returns early from now on and would not lift the controls
    // later.
    hands_.releaseAll(input);
    handedBack_ = true;
    Log::info("autopilot: the player took the controls at {:.1f} s", Time::time());
}

void Autopilot::logState(const AircraftPose& p, const PilotCommand& c) {
    if (Time::time() < nextTrace_) return;
    // Counted from now, so a long frame delays the next line and does not cause a burst of them.
    nextTrace_ = Time::time() + tracePeriod;
    Log::info(
        "autopilot t={:.1f} phase={} pos=({:.0f},{:.0f},{:.0f}) v={:.1f} vy={:.1f} pitch={:.1f} "
        "bank={:.1f} hdg={:.0f}->{:.0f} alt->{:.0f} yoke=({:.2f},{:.2f}) thr={:.2f} flaps={} gear={} "
        "brake={} rudder={}",
        Time::time(), int(phase_), p.position.x, p.position.y, p.position.z, p.speed, p.velocity.y, p.pitch,
        p.bank, p.heading, route_.heading(), route_.height(), c.roll, c.pitch, c.throttle, c.flapsDown,
        c.gearDown, c.brake, c.rudder);
    if (phase_ == Phase::Landing) Log::info("autopilot {}", landing_.traceText());
    if (phase_ == Phase::Route || phase_ == Phase::Cruise) Log::info("autopilot {}", route_.traceText());
}
