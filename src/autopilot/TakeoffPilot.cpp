#include "autopilot/TakeoffPilot.h"

#include <algorithm>
#include <cmath>

#include "autopilot/Angles.h"
#include "autopilot/AttitudeHold.h"

void TakeoffPilot::begin(const AircraftPose& p) {
    start_ = p.position;
    runwayHeading_ = p.heading;
    // Standing on a runway: roll straight down it. Beside one (within 150 m, pointing along it): taxi.
    runway_ = PilotView::runwayAt(p.position, 2.0f);
    if (!runway_) {
        runway_ = PilotView::runwayAt(p.position, 150.0f);
        // A runway raised above the ground round it (a kerb higher than a wheel can climb) is not
        // taxied onto: the take-off is then run on the ground beside it, along it.
        const bool kerb =
            runway_ && runway_->centre.y - PilotView::groundHeight(p.position.x, p.position.z) > 0.3f;
        if (kerb) runway_.reset();
        taxiing_ = runway_.has_value();
    }
    // Only a runway pointing about the way the aircraft does.
    if (runway_ && std::abs(pilot::wrap180(runway_->heading - p.heading)) < 60.0f) {
        runwayHeading_ = runway_->heading;
    } else {
        runway_.reset();
        taxiing_ = false;
    }
}

glm::vec2 TakeoffPilot::onRunway(const glm::vec3& at) const {
    const glm::vec3 d = at - runway_->centre;
    const glm::vec3 right(runway_->forward.z, 0.0f, -runway_->forward.x);
    return {glm::dot(glm::vec3(d.x, 0.0f, d.z), runway_->forward),
            glm::dot(glm::vec3(d.x, 0.0f, d.z), right)};
}

PilotCommand TakeoffPilot::taxi(const AircraftPose& p, AttitudeHold& hold) {
    // Head for a point on the centre line a little ahead (it slides along as the aircraft goes, so
    // the path bends onto the line), at a walking pace on the wheels alone (under 0.3 of throttle
    // the engine gives no thrust on the ground), then line up along it.
    const glm::vec2 at = onRunway(p.position);
    const float ahead = std::max(40.0f, 0.8f * std::abs(at.y));
    const glm::vec3 target = runway_->centre + runway_->forward * (at.x + ahead);
    const float heading = pilot::headingOf(glm::vec2(target.x - p.position.x, target.z - p.position.z));
    PilotCommand c;
    c.roll = hold.rollFor(0.0f, p);
    c.flapsDown = true;
    c.rudder = pilot::rudderToward(heading, p.heading, 1.5f);
    c.throttle = p.speed < taxiSpeed ? 0.25f : 0.0f;
    c.brake = p.speed > taxiSpeed + 3.0f;
    if (std::abs(at.y) < 3.0f && std::abs(pilot::wrap180(runway_->heading - p.heading)) < 6.0f)
        taxiing_ = false;
    return c;
}

float TakeoffPilot::climbRateFor(const AircraftPose& p, bool& zooming) const {
    zooming = false;
    // Speed first: just off the ground the wing barely carries the aircraft, so it climbs gently
    // and gathers speed; the faster it goes the steeper it climbs, settling where the engine's
    // spare power holds the speed.
    float climb = std::clamp(climbPerSpeed * (p.speed - 1.05f * liftOffSpeed_), 0.5f, 20.0f);
    // Steeper for the ground ahead, looked at along the track a few seconds out, as far as the
    // speed allows: a climb the engine cannot hold only slows the aircraft towards the stall.
    // A hill rising ahead (more than `hillRise` m over the ground here) that the aircraft would not
    // clear by `hillClearance` m without climbing 5 m/s faster than that is zoomed over: the nose
    // comes up to `zoomPitch` and the climb spends the speed, down to 0.9 of the lift-off speed.
    const glm::vec2 v(p.velocity.x, p.velocity.z);
    const float ground = glm::length(v);
    const float spare = 2.0f * climbPerSpeed * (p.speed - liftOffSpeed_);
    const float zoom = 3.0f * climbPerSpeed * (p.speed - 0.9f * liftOffSpeed_);
    if (ground > 1.0f) {
        const float groundHere = PilotView::groundHeight(p.position.x, p.position.z);
        for (float seconds : {3.0f, 5.0f, 7.0f, 10.0f, 14.0f}) {
            const glm::vec2 at = glm::vec2(p.position.x, p.position.z) + v * seconds;
            const float groundThere = PilotView::groundHeight(at.x, at.y);
            const float below = groundThere - p.position.y;
            climb = std::max(climb, std::min((below + terrainClearance) / seconds, spare));
            if (groundThere - groundHere > hillRise) {
                const float over = std::min((below + hillClearance) / seconds, zoom);
                if (over > climb + 5.0f) zooming = true;
            }
        }
        if (zooming) climb = std::max(climb, zoom);
    }
    return climb;
}

PilotCommand TakeoffPilot::fly(const AircraftPose& p, const std::optional<glm::vec3>& ring,
                               AttitudeHold& hold, float dt) {
    if (taxiing_) return taxi(p, hold);
    PilotCommand c;
    c.throttle = 1.0f;
    const float height = p.position.y - start_.y;
    if (!airborne_) {
        c.roll = hold.rollFor(0.0f, p);
        // The nose wheel keeps the centre line while it steers (it lets go from 30 m/s).
        if (runway_ && p.speed > 1.0f && p.speed < 30.0f) {
            const float across = onRunway(p.position).y;
            c.rudder =
                pilot::rudderToward(runwayHeading_ - std::clamp(0.5f * across, -5.0f, 5.0f), p.heading, 1.5f);
        }
        if (p.speed > rotateSpeed) c.pitch = hold.pitchFor(climbPitch, p);
        if (p.speed > rotateSpeed && !rotated_) {
            rotated_ = true;
            rollStart_ = p.position;
            rotateAt_ = p.speed;
        }
        if (height > 5.0f) {
            liftOffSpeed_ = p.speed;
            const float roll =
                glm::length(glm::vec2(p.position.x - rollStart_.x, p.position.z - rollStart_.z));
            if (rotated_ && roll > 1.0f)
                rollAcceleration_ = (p.speed * p.speed - rotateAt_ * rotateAt_) / (2.0f * roll);
            airborne_ = true;
            hold.setTrim(p.pitch);
        }
    } else {
        // Along the runway, and once clear of it towards a ring still far above, whose climb is the
        // take-off's business: the route climbs only gently while the aircraft is slow.
        const glm::vec2 toRing =
            ring ? glm::vec2(ring->x - p.position.x, ring->z - p.position.z) : glm::vec2(0.0f);
        const float ringBearing = pilot::headingOf(toRing);
        // A ring far above when the take-off would end is climbed to first, while it stays ahead.
        if (height > climbHeight && !climbChecked_) {
            climbChecked_ = true;
            climbToRing_ = ring && ring->y - p.position.y > ringFarAbove;
        }
        const bool ringAbove = climbToRing_ && ring && ring->y - p.position.y > ringAboveHeight &&
                               std::abs(pilot::wrap180(ringBearing - p.heading)) < 60.0f;
        float bank = std::clamp(pilot::wrap180(runwayHeading_ - p.heading), -10.0f, 10.0f);
        if (ringAbove && height > climbHeight)
            bank = std::clamp(3.0f * pilot::wrap180(ringBearing - p.heading), -25.0f, 25.0f);
        c.roll = hold.rollFor(bank, p);
        bool zooming = false;
        float pitch = std::clamp(hold.pitchForClimb(climbRateFor(p, zooming), p, dt), 0.0f, maxClimbPitch);
        if (zooming) pitch = zoomPitch;
        c.pitch = hold.pitchFor(pitch, p);
        if (height > gearUpHeight && p.velocity.y > 0.5f) gearDown_ = false;
        if (height > flapsUpHeight && p.speed > flapsUpSpeed * liftOffSpeed_) flapsDown_ = false;
        if (height > climbHeight && !flapsDown_ && !ringAbove) done_ = true;
    }
    c.gearDown = gearDown_;
    c.flapsDown = flapsDown_;
    return c;
}
