/*
 * Steps a phase machine with each published state: leaving the ground starts the air time and
 * highest point, and a contact after a long and high enough flight goes through touchDown() into
 * Rolling. touchDown() fills in the figures of the contact once, and the rolling states then add
 * distance and bounces. finish() adds the roll-out and hands the figures out, called either by
 * observe() when the landing ends or by the owner to end it early.
 */
#include "flight/TouchdownAnalyser.h"

#include <algorithm>
#include <cmath>

#include "flight/LandingRunways.h"

namespace {
glm::vec2 flat(const glm::vec3& v) {
    return {v.x, v.z};
}
}  // namespace

std::optional<LandingFigures> TouchdownAnalyser::observe(const AircraftState& s, float dt) {
    if (!s.present || s.damaged) {
        // A crash is no landing to coach; the death page tells what happened.
        if (s.damaged) phase_ = Phase::Ground;
        // An absent aircraft keeps its phase, while a crash has set Ground, so a later finish()
        // returns none.
        return std::nullopt;
    }
    switch (phase_) {
        case Phase::Unknown:
            phase_ = s.grounded ? Phase::Ground : Phase::Air;
            break;
        case Phase::Ground:
            if (!s.grounded) {
                phase_ = Phase::Air;
                airTime_ = 0.0f;
                highest_ = s.position.y;
            }
            break;
        case Phase::Air:
            if (s.grounded) {
                // Both limits must hold: 10 s in the air with a highest point of 40 m and a
                // contact at 36 m is only 4 m, so it is no landing.
                const bool flew = airTime_ >= kMinAirTime && highest_ - s.position.y >= kMinHeight;
                if (!flew) {
                    phase_ = Phase::Ground;
                    break;
                }
                touchDown(s);
                break;
            }
            airTime_ += dt;
            highest_ = std::max(highest_, s.position.y);
            lastSink_ = sink_;
            sink_ = -s.velocity.y;
            break;
        case Phase::Rolling: {
            travelled_ += glm::length(flat(s.position - last_));
            const float height = s.position.y - contact_.y;
            if (!s.grounded) {
                bounceTime_ += dt;
                if (height > settings_.bounceHeight) bouncing_ = true;
                if (height > kClimbAway || bounceTime_ > kMaxBounceTime) {
                    // Climbing away: a touch-and-go or a go-around after the contact.
                    auto done = finish();
                    // finish() leaves the phase at Ground, so Air has to be set after it; the time
                    // already airborne counts towards the next flight.
                    phase_ = Phase::Air;
                    airTime_ = bounceTime_;
                    highest_ = s.position.y;
                    last_ = s.position;
                    return done;
                }
            } else {
                // A bounce counts when the wheels are down again: with the default height a hop to
                // 0.8 m adds one, a hop to 0.3 m none.
                if (bouncing_) ++figures_.bounces;
                bouncing_ = false;
                bounceTime_ = 0.0f;
                if (glm::length(flat(s.velocity)) < settings_.stopSpeed) {
                    last_ = s.position;
                    figures_.stopped = true;
                    auto done = finish();
                    phase_ = Phase::Ground;
                    return done;
                }
            }
            break;
        }
    }
    last_ = s.position;
    return std::nullopt;
}

void TouchdownAnalyser::touchDown(const AircraftState& s) {
    phase_ = Phase::Rolling;
    figures_ = LandingFigures{};
    contact_ = last_ = s.position;
    travelled_ = 0.0f;
    bouncing_ = false;
    bounceTime_ = 0.0f;

    // The sink at the contact: the wheels' springs have already slowed the body in the contact's own
    // state, so the last airborne states tell it.
    figures_.sinkRate = std::max({0.0f, sink_, lastSink_, -s.velocity.y});
    figures_.speed = glm::length(flat(s.velocity));
    figures_.referenceSpeed = settings_.referenceSpeed;
    const glm::vec3 forward = s.rotation * glm::vec3(0, 0, 1), right = s.rotation * glm::vec3(1, 0, 0);
    figures_.pitch = glm::degrees(std::asin(glm::clamp(forward.y, -1.0f, 1.0f)));
    // Positive with the right wing up: a right.y of 0.5 gives 30 degrees.
    figures_.bank = glm::degrees(std::asin(glm::clamp(right.y, -1.0f, 1.0f)));

    glm::vec2 track = flat(s.velocity);
    // Below 0.5 m/s the velocity gives no reliable direction, so the nose's is used.
    if (glm::length(track) < 0.5f) track = flat(forward);
    // On a runway's surface (a wheel's width of margin), else measured against the runway lined up
    // with, if any.
    std::optional<LandingRunways::End> end = LandingRunways::under(s.position, track, 1.0f);
    // Taken before the fallback below, which can also fill end for a contact off the runway.
    figures_.onRunway = end.has_value();
    if (!end) end = LandingRunways::linedUp(s.position, track, 3000.0f, 45.0f);
    if (end) {
        figures_.runway = end->name();
        figures_.fromThreshold = end->along(s.position);
        // Negative when short of the aim point: 220 m past the threshold with the aim at 300 m
        // gives -80.
        figures_.fromAimPoint = figures_.fromThreshold - settings_.aimPoint;
        figures_.centreLine = end->across(s.position);
    }
}

std::optional<LandingFigures> TouchdownAnalyser::finish() {
    if (phase_ != Phase::Rolling) return std::nullopt;
    phase_ = Phase::Ground;
    figures_.rollout = travelled_;
    return figures_;
}
