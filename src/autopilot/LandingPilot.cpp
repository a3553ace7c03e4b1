#include "autopilot/LandingPilot.h"

#include <algorithm>
#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "autopilot/Angles.h"

namespace {
constexpr float kApproachBank = 30.0f;  // degrees, the turns of the approach
constexpr float kTransitBank = 35.0f;   // degrees, up to kFastTransitBank when fast
// Well above the lift-off speed the wing carries the weight in a steep bank too, and the track turns
// at a rate that grows with tan(bank): a heavy aircraft's half circle at 35 degrees takes a minute.
constexpr float kFastTransitBank = 60.0f;  // degrees
constexpr float kTrackGain = 2.5f;         // degrees of bank per degree of track error
// The wing lifts halfway between its own up and the world's up, and the nose follows the bank only as
// fast as the yaw the bank brings: the track turns at about a rate (rad/s) times tan(bank) whatever the
// speed, so the turn's radius grows with the speed, and the heavy aircraft turn much slower. The pilot
// starts from a light aircraft's rate and learns the aircraft's own from its turns.
constexpr float kFirstTurnRate = 0.15f;  // rad/s per tan(bank)
// Heavy and fast jets turn at 0.02 to 0.045 on the bank alone, the light and middle ones at 0.065 to
// 0.1: under this the rudder helps the big turns round.
constexpr float kSluggishTurnRate = 0.05f;  // rad/s per tan(bank)
// In the flare the lever goes to the lower band: at half throttle or less the wing lifts about half
// as much (and the engine winds down within a second or two).
constexpr float kFlareThrottle = 0.3f;
constexpr float kGentleFlareSpeed = 50.0f;     // m/s of approach speed under which the flare keeps power
constexpr float kGentleFlareThrottle = 0.52f;  // just above the lever's half, where the wing lifts fully
// In the gentle flare the lever rises over its half by this much (per m/s) for each m/s the aircraft
// sinks faster than the flare wants: the nose alone does not arrest a sink, the power does.
constexpr float kFlareSinkGain = 0.15f;  // throttle per m/s
// The gentle flare's power floats the wheels on about this far (m): the slow aircraft's glide path
// aims that much short of the aim point, so they touch down near it.
constexpr float kFlareFloat = 100.0f;  // m
// In the gentle flare the rudder steers the track back once this far (m) off the centre line: the
// bank, held small so near the runway, turns the track too slowly on its own.
constexpr float kFlareFootFrom = 2.0f;  // m
// A fast aircraft's flare keeps the lower band unless it sinks this much (m/s) faster than wanted:
// then the lever goes over its half again, by kFlareSinkGain per m/s of the excess, so the wing
// lifts fully. Not the fastest approaches (the biggest jet and the fighter, over this speed): power
// floats them past their zones.
constexpr float kFastFlareSinkMargin = 1.0f;  // m/s
constexpr float kFastFlarePowerUpTo = 63.0f;  // m/s of approach speed
// The runway's aim point, where its approach lights stand: this far (m) past its threshold.
constexpr float kRunwayAimPoint = 300.0f;
constexpr float kWheelsDown = 0.15f;  // m over the runway at which the flare has touched down
// A fast aircraft's flare begins this many seconds of its sink over the runway (s).
constexpr float kFastFlareLead = 3.0f;
// A fast aircraft's flare: the lever at the top of the lower band (the wing lifts about half), over
// the 0.35 under which this model lowers a slow aircraft's nose while its engines idle, a push the
// flare's pull would have to beat.
constexpr float kFastFlareThrottle = 0.4f;
constexpr float kFastFlarePitchGain = 0.5f;      // yoke per degree of pitch error
constexpr float kFastFlarePitchDamping = 0.18f;  // yoke per degree per second of pitch rate
constexpr float kFastFlareSinkPitch = 1.0f;      // degrees per m/s of sink over the flare's
// On the centre line the rudder steers a sluggish aircraft's nose: pressed while the nose, kFootLead
// seconds on at its yaw rate, is more than kFootDeadBand off the course that holds the line.
constexpr float kFootLead = 0.8f;      // s
constexpr float kFootDeadBand = 1.5f;  // degrees

float trackOf(const AircraftPose& p) {
    const glm::vec2 v(p.velocity.x, p.velocity.z);
    return glm::length(v) > 3.0f ? pilot::headingOf(v) : p.heading;
}
float horizontalSpeed(const AircraftPose& p) {
    return glm::length(glm::vec2(p.velocity.x, p.velocity.z));
}
// The aim point lies this far (m) into the zone, so the touch-down and the roll both stay inside it.
float aimMargin(const PilotView::FinishZone& zone) {
    return std::clamp(0.08f * zone.length, 30.0f, 200.0f);
}
// Where `at` lies in the frame of a landing along `zone`: m past its aim point, m right of its centre
// line.
glm::vec2 alongZone(const PilotView::FinishZone& zone, const glm::vec3& at) {
    const glm::vec3 aim = zone.centre - zone.forward * (zone.length * 0.5f - aimMargin(zone));
    const glm::vec3 right(zone.forward.z, 0.0f, -zone.forward.x);
    const glm::vec3 d(at.x - aim.x, 0.0f, at.z - aim.z);
    return {glm::dot(d, zone.forward), glm::dot(d, right)};
}
}  // namespace

// --- Planning -----------------------------------------------------------------------------------------

void LandingPilot::begin(const AircraftPose& p, const PilotView::FinishZone& zone, float /*cruiseSpeed*/,
                         float liftOffSpeed, bool ringsOnFinal) {
    zone_ = zone;
    // Rings on the final hang on the glide path to the zone's own aim point.
    aimAtRunway_ = !ringsOnFinal;
    if (liftOffSpeed > 5.0f) liftOffSpeed_ = liftOffSpeed;
    approachSpeed_ = approachFactor * liftOffSpeed_;
    transitSpeed_ = transitFactor * liftOffSpeed_;
    updateTurnRadius(p);
    // Long enough to settle on the line and the glide path: about 55 s of flight, 1.8 to 5 km.
    finalLength_ = std::clamp(55.0f * approachSpeed_, 1800.0f, 5000.0f);
    elevation_ = zone.centre.y;
    throttleTrim_ = 0.7f;
    turnRate_ = kFirstTurnRate;
    // The zone wants the aircraft stopped pointing along it, but when it faces away from the way in,
    // the circuit round to its own end can take minutes: then land the other way and turn round on
    // the wheels (about half a minute).
    // Rings still to fly through on the final are flown along the zone.
    setDirection(false);
    const float along = approachLength(p);
    setDirection(true);
    const float against = approachLength(p);
    reversed_ = !ringsOnFinal && against + 45.0f * approachSpeed_ < along;
    setDirection(reversed_);
    planApproach(p);
    setStage(Stage::Transit, p);
}

bool LandingPilot::onFinal(const PilotView::FinishZone& zone, std::span<const PilotView::Checkpoint> rings) {
    if (rings.empty()) return false;
    for (const PilotView::Checkpoint& ring : rings) {
        const glm::vec2 at = alongZone(zone, ring.centre);
        const float path = zone.centre.y - at.x * std::tan(kGlideSlope / pilot::kDeg);
        if (at.x > -600.0f || at.x < -2500.0f || std::abs(at.y) > 12.0f ||
            std::abs(ring.centre.y - path) > 12.0f)
            return false;
    }
    return true;
}

float LandingPilot::leadInSpeed(const AircraftPose& p, const PilotView::FinishZone& zone,
                                const std::vector<PilotView::Checkpoint>& rings, float liftOffSpeed) {
    if (rings.empty()) return 0.0f;
    // The rings the landing flies through on its final are not the route's.
    size_t routeRings = rings.size();
    while (routeRings > 0 && onFinal(zone, std::span(rings).subspan(routeRings - 1))) --routeRings;
    if (routeRings == 0) return 0.0f;
    // Only a last ring on the final's extension (its line and glide path): the landing flies straight
    // on from it, with no transit of its own to slow down on.
    const glm::vec3 lastRing = rings[routeRings - 1].centre;
    const glm::vec2 last = alongZone(zone, lastRing);
    const float path = zone.centre.y - last.x * std::tan(glideSlope / pilot::kDeg);
    if (last.x > -600.0f || last.x < -8000.0f || std::abs(last.y) > 30.0f ||
        std::abs(lastRing.y - path) > 40.0f)
        return 0.0f;
    const float lastToAim = -last.x;
    const float lo = liftOffSpeed > 5.0f ? liftOffSpeed : liftOffSpeed_;
    const float approach = approachFactor * lo;
    const float cap = std::sqrt(approach * approach + 2.0f * slowDown * lastToAim);
    if (cap >= transitFactor * lo) return 0.0f;  // the transit flies faster anyway
    float routeLeft = glm::length(rings[0].centre - p.position);
    for (size_t i = 1; i < routeRings; ++i) routeLeft += glm::length(rings[i].centre - rings[i - 1].centre);
    // The route's slow lever sheds about this much (m/s^2) with the gear and flaps up.
    constexpr float kRouteSlowDown = 0.6f;
    if (p.speed > cap && routeLeft < (p.speed * p.speed - cap * cap) / (2.0f * kRouteSlowDown))
        leadIn_ = true;
    return leadIn_ ? cap : 0.0f;
}

void LandingPilot::setDirection(bool reversed) {
    const float sign = reversed ? -1.0f : 1.0f;
    runwayForward_ = sign * zone_.forward;
    runwayHeading_ = pilot::wrap180(zone_.heading + (reversed ? 180.0f : 0.0f));
    const float margin = aimMargin(zone_);
    aim_ = zone_.centre - runwayForward_ * (zone_.length * 0.5f - margin);
    zoneStart_ = -margin;
    zoneEnd_ = zone_.length - margin;
    haveRunway_ = false;
    findRunway();
}

void LandingPilot::findRunway() {
    // The runway under the zone, and its aim point for this direction (m along from the zone's).
    // Looked for under the zone's middle and its ends: where runways cross, the first one found
    // under a point may be the other.
    std::optional<PilotView::Runway> runway;
    for (const float at : {0.0f, -0.45f, 0.45f}) {
        runway = PilotView::runwayAt(zone_.centre + runwayForward_ * (at * zone_.length), 50.0f);
        if (runway && std::abs(glm::dot(runway->forward, runwayForward_)) > 0.95f) break;
        runway.reset();
    }
    if (runway) {
        const float along = glm::dot(runway->forward, runwayForward_) > 0.0f ? 1.0f : -1.0f;
        const glm::vec3 threshold = runway->centre - along * runway->forward * (runway->length * 0.5f);
        const glm::vec3 d = threshold - aim_;
        runwayThreshold_ = glm::dot(glm::vec3(d.x, 0.0f, d.z), runwayForward_);
        runwayEnd_ = runwayThreshold_ + runway->length;
        haveRunway_ = true;
        if (aimAtRunway_) aimAtRunwayAimPoint();
    }
}

void LandingPilot::aimAtRunwayAimPoint() {
    // Touch down at the runway's aim point (the approach lights beside it), as long as the roll from
    // there at the approach speed still stops inside the zone, neither short of it nor past it.
    const float roll = approachSpeed_ * approachSpeed_ / 8.0f + 30.0f;
    const float runwayAim = runwayThreshold_ + kRunwayAimPoint;
    const float shift = std::clamp(runwayAim, zoneStart_ + 40.0f - roll, zoneEnd_ - 50.0f - roll);
    if (!(shift < 0.0f || shift > 0.0f)) return;
    aim_ += runwayForward_ * shift;
    zoneStart_ -= shift;
    zoneEnd_ -= shift;
    runwayThreshold_ -= shift;
    runwayEnd_ -= shift;
    at_ = place(lastPosition_);
}

float LandingPilot::approachLength(const AircraftPose& p) {
    planApproach(p);
    const glm::vec3 first = pointAt(
        -finalLength_, viaDownwind_ ? float(downwindSide_) * 2.0f * downwindRadius_ : 0.0f, p.position.y);
    const glm::vec2 toFirst(first.x - p.position.x, first.z - p.position.z);
    const float bearing = pilot::headingOf(toFirst);
    float length = glm::length(toFirst) + finalLength_ +
                   turnRadius_ * std::abs(pilot::wrap180(bearing - trackOf(p))) / pilot::kDeg;
    // From beside the gate a half circle back onto the line; else the turn onto it at the gate.
    length += viaDownwind_ ? 3.14159f * downwindRadius_
                           : turnRadius_ * std::abs(pilot::wrap180(runwayHeading_ - bearing)) / pilot::kDeg;
    return length;
}

float LandingPilot::radiusAt(float speed, float bank) const {
    return speed / (turnRate_ * std::tan(bank / pilot::kDeg));
}

void LandingPilot::updateTurnRadius(const AircraftPose&) {
    turnRadius_ = radiusAt(approachSpeed_, kApproachBank);
    // The turn onto the final from beside the gate comes a little faster than the approach (1.2 times).
    downwindRadius_ = radiusAt(1.2f * approachSpeed_, kApproachBank);
}

void LandingPilot::planApproach(const AircraftPose& p) {
    // From ahead of the gate or abeam of it the line cannot be joined by a plain turn: go first to a
    // point two turn radii beside the gate, on the side the aircraft is, and turn back from there.
    const glm::vec3 gate = pointAt(-finalLength_, 0.0f, 0.0f);
    const glm::vec2 toGate(gate.x - p.position.x, gate.z - p.position.z);
    const float offAxis = std::abs(pilot::wrap180(pilot::headingOf(toGate) - runwayHeading_));
    const Place here = place(p.position);
    // Also when already out at the gate but flying away from the runway: a teardrop back to the line.
    const float turnAtGate = std::abs(pilot::wrap180(trackOf(p) - runwayHeading_));
    // Already on the line inside the gate, flying along it near the glide path (as off a ring on the
    // line's extension): no circuit, the final goes on from here.
    const float pathHeight = elevation_ - here.along * std::tan(glideSlope / pilot::kDeg);
    const bool onLine = here.along < -300.0f && turnAtGate < 25.0f &&
                        std::abs(here.across) < 30.0f + 0.05f * -here.along &&
                        std::abs(p.position.y - pathHeight) < 40.0f;
    viaDownwind_ = !onLine && ((offAxis > 100.0f && here.along > -finalLength_) ||
                               (glm::length(toGate) < 4.0f * turnRadius_ && turnAtGate > 100.0f));
    stabilised_ = false;
    downwindSide_ = here.across >= 0.0f ? 1 : -1;
}

LandingPilot::Place LandingPilot::place(const glm::vec3& at) const {
    const glm::vec3 d = at - aim_;
    const glm::vec3 right(runwayForward_.z, 0.0f, -runwayForward_.x);
    return {glm::dot(glm::vec3(d.x, 0.0f, d.z), runwayForward_), glm::dot(glm::vec3(d.x, 0.0f, d.z), right)};
}

glm::vec3 LandingPilot::pointAt(float along, float across, float height) const {
    const glm::vec3 right(runwayForward_.z, 0.0f, -runwayForward_.x);
    glm::vec3 q = aim_ + runwayForward_ * along + right * across;
    q.y = height;
    return q;
}

float LandingPilot::safeHeight(const AircraftPose& p, const glm::vec3& target, float dt) {
    // The highest ground under the way ahead (and under the aircraft), looked at every 100 m, twice a
    // second: a glance out of the window, not a survey.
    sinceGroundLook_ += dt;
    if (sinceGroundLook_ < 0.5f && haveGroundLook_) return groundAhead_ + terrainClearance;
    sinceGroundLook_ = 0.0f;
    haveGroundLook_ = true;
    const glm::vec2 from(p.position.x, p.position.z), to(target.x, target.z);
    const float distance = glm::length(to - from);
    const float lookAhead = std::min(distance, std::max(2000.0f, 40.0f * p.speed));
    const glm::vec2 dir = distance > 1.0f ? (to - from) / distance : glm::vec2(0.0f);
    float highest = 0.0f;
    for (float s = 0.0f; s <= lookAhead; s += 100.0f) {
        const glm::vec2 q = from + dir * s;
        highest = std::max(highest, PilotView::groundHeight(q.x, q.y));
    }
    // And where a turn may take it: ahead on the present track and round about, a turn's width.
    const glm::vec2 v(p.velocity.x, p.velocity.z);
    const glm::vec2 track = glm::length(v) > 3.0f ? glm::normalize(v) : glm::vec2(0.0f);
    for (float s = 200.0f; s <= 20.0f * p.speed; s += 200.0f) {
        const glm::vec2 q = from + track * s;
        highest = std::max(highest, PilotView::groundHeight(q.x, q.y));
    }
    const float around = std::max(300.0f, 2.0f * turnRadius_);
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * 0.785398f;
        const glm::vec2 q = from + around * glm::vec2(std::sin(a), std::cos(a));
        highest = std::max(highest, PilotView::groundHeight(q.x, q.y));
    }
    groundAhead_ = highest;
    return highest + terrainClearance;
}

float LandingPilot::shortFinalFloor(float dt) {
    // Trees, roofs or a rise under the line in the last 1.5 km may stand into the glide path: keep
    // 12 m over the highest of them still ahead (looked at every 20 m, twice a second), then come
    // down the steeper after it. The runway's own surface and the last 150 m before the aim point
    // are the flare's.
    sinceObstacleLook_ += dt;
    if (sinceObstacleLook_ < 0.5f && haveObstacleLook_) return obstacleFloor_;
    sinceObstacleLook_ = 0.0f;
    haveObstacleLook_ = true;
    obstacleFloor_ = 0.0f;
    for (float along = at_.along + 20.0f; along < -150.0f; along += 20.0f) {
        const glm::vec3 q = pointAt(along, 0.0f, 0.0f);
        const float ground = PilotView::groundHeight(q.x, q.z);
        if (ground > elevation_ + 3.0f) obstacleFloor_ = std::max(obstacleFloor_, ground + 12.0f);
    }
    return obstacleFloor_;
}

void LandingPilot::setStage(Stage s, const AircraftPose&) {
    if (s == Stage::GoAround && stage_ != Stage::GoAround) {
        ++goArounds_;
        goAroundHeight_ = elevation_ + finalLength_ * std::tan(glideSlope / pilot::kDeg);
    }
    stage_ = s;
    stageTime_ = 0.0f;
    ++handoffs_;
}

float LandingPilot::flareFloat() const {
    // The fastest jets' flare from 3 s of their sink carries them about as far.
    return approachSpeed_ < kGentleFlareSpeed || approachSpeed_ >= kFastFlarePowerUpTo ? kFlareFloat : 0.0f;
}

float LandingPilot::rollNeeded(const AircraftPose& p) const {
    // From the touch-down to a stop with the brakes held (about 4 m/s^2), and a little to spare.
    return p.speed * p.speed / 8.0f + 30.0f;
}

// --- Control helpers --------------------------------------------------------------------------------

bool LandingPilot::airBrake(const AircraftPose& p) {
    // Far too fast for the approach (a big jet straight off the route): the flaps down as well, whose
    // drag sheds the speed within seconds where the lower band alone takes minutes.
    if (p.speed > wantSpeed_ + 35.0f) airBraking_ = true;
    if (p.speed < wantSpeed_ + 15.0f) airBraking_ = false;
    return airBraking_;
}

float LandingPilot::transitBank(const AircraftPose& p) const {
    // Back round after a go-around, low and fast: a sluggish jet's nose does not hold the height in a
    // steep bank (the A380, climbing out at 94 m/s, fell 18 m/s in a 57-degree turn into the sea).
    if (goArounds_ > 0 && turnRate_ < kSluggishTurnRate) return kTransitBank;
    const float fast = std::clamp((p.speed / liftOffSpeed_ - 1.3f) / 0.3f, 0.0f, 1.0f);
    return kTransitBank + fast * (kFastTransitBank - kTransitBank);
}

float LandingPilot::bankForTrack(float course, const AircraftPose& p, float maxBank) {
    return std::clamp(1.2f * pilot::wrap180(course - trackOf(p)), -maxBank, maxBank);
}

float LandingPilot::centreLineCourse() const {
    return runwayHeading_ - interceptFor(at_.across);
}

float LandingPilot::centreLineBank(const AircraftPose& p, float maxBank) const {
    return std::clamp(kTrackGain * pilot::wrap180(centreLineCourse() - trackOf(p)), -maxBank, maxBank);
}

float LandingPilot::interceptFor(float across) const {
    // The track turns at about turnRate x bank (radians): with the bank `kTrackGain` times the track
    // error, the offset then closes like a spring with a damping ratio of 0.8 when the intercept
    // angle (radians) is this many times the offset (m). Far off, the line is met at 45 degrees.
    const float v = std::max(lastSpeed_, 15.0f);
    // (A sluggish aircraft has the rudder's help on top of its bank: design it as a middling one.)
    const float b = std::max(turnRate_, kSluggishTurnRate) * kTrackGain;  // 1/s
    // radians of intercept per m of offset; never softer than closes the offset at a 12 s time
    // constant, or a sluggish aircraft is still beside the runway at the threshold.
    const float perMetre = std::max(b / (2.56f * v), 1.0f / (12.0f * v));
    return std::clamp(perMetre * across * pilot::kDeg, -45.0f, 45.0f);
}

int LandingPilot::footForTurn(float course, const AircraftPose& p, float from) {
    // An aircraft whose bank alone turns it slowly (the big and the fast jets) is helped round a big
    // turn with the rudder; the light ones turn well enough on the bank.
    const float error = pilot::wrap180(course - trackOf(p));
    if (turnRate_ > kSluggishTurnRate || std::abs(error) < from || p.speed < 30.0f) return 0;
    footInTurn_ = true;
    return error > 0.0f ? 1 : -1;
}

int LandingPilot::footOnLine(const AircraftPose& p) {
    // The nose towards the course that holds the line (with the wind's crab), switched on and off
    // by where it will be kFootLead seconds on at its present yaw rate: a button held until the
    // error closes swings a nose that yaws quickly (the fighter) far past it, as its track follows
    // only seconds later.
    if (turnRate_ > kSluggishTurnRate || p.speed < 30.0f) return 0;
    footInTurn_ = true;
    return noseToward(centreLineCourse());
}

int LandingPilot::noseToward(float course) const {
    const float ahead = pilot::wrap180(course + crab_ - lastHeading_) - kFootLead * headingRate_;
    if (std::abs(ahead) < kFootDeadBand) return 0;
    return ahead > 0.0f ? 1 : -1;
}

float LandingPilot::throttleFor(float speed, const AircraftPose& p, float dt, float floor, float ceiling) {
    const float error = speed - p.speed;
    // Far too fast even with the lever at the foot of the upper band (the big jets): the lower band,
    // where the wing lifts about half and the nose holds the height, until nearly slow enough.
    // Only with the wings nearly level (a turn bleeds the speed on its own), and back to the upper
    // band while the speed, falling as it does, would still be 3 m/s over the target 8 s on: the
    // engine takes half a minute to wind up again.
    if (error < -10.0f && std::abs(p.bank) < 15.0f) slowing_ = true;
    if (error - 8.0f * std::min(accel_, 0.0f) > -3.0f || std::abs(p.bank) > 20.0f) slowing_ = false;
    if (slowing_ && floor > kFlareThrottle) {
        throttleTrim_ = floor;
        return kFlareThrottle;
    }
    throttleTrim_ = std::clamp(throttleTrim_ + 0.01f * error * dt, floor, ceiling);
    // The lever answers for the speed 8 s on at the present acceleration: the engine winds up over
    // tens of seconds, so a lever moved for the speed of now is moved too late.
    const float errorAhead = error - 8.0f * accel_;
    return std::clamp(throttleTrim_ + 0.05f * errorAhead, floor, ceiling);
}

// --- Hands on the yoke: the landing's own inner loops, firmer on the wings than the route's ---------

void LandingPilot::observe(const AircraftPose& p, float dt) {
    const float track = trackOf(p);
    if (haveLast_ && dt > 0.0f) {
        pitchRate_ = (p.pitch - lastPitch_) / dt;
        bankRate_ = pilot::wrap180(p.bank - lastBank_) / dt;
        // Learn how fast a bank turns this aircraft: in a steady turn the track turns at
        // turnRate tan(bank).
        const float v = horizontalSpeed(p);
        lastSpeed_ = v;
        if (lastAirspeed_ > 0.0f)
            accel_ += ((p.speed - lastAirspeed_) / dt - accel_) * std::clamp(dt / 2.0f, 0.0f, 1.0f);
        const float trackRate = pilot::wrap180(track - lastTrack_) / dt / pilot::kDeg;  // rad/s
        if (!footInTurn_ && std::abs(p.bank) > 8.0f && std::abs(bankRate_) < 3.0f && v > 15.0f &&
            p.position.y - elevation_ > 20.0f) {
            const float seen = trackRate / std::tan(p.bank / pilot::kDeg);
            turnRate_ += (std::clamp(seen, 0.01f, 0.6f) - turnRate_) * std::clamp(dt / 4.0f, 0.0f, 1.0f);
        }
    }
    lastPitch_ = p.pitch;
    lastAirspeed_ = p.speed;
    lastBank_ = p.bank;
    lastTrack_ = track;
    if (haveHeading_ && dt > 0.0f) {
        headingRate_ = pilot::wrap180(p.heading - lastHeading_) / dt;
        // The nose's steady angle off the track (a crosswind's crab), over 5 s.
        if (horizontalSpeed(p) > 15.0f)
            crab_ += (pilot::wrap180(p.heading - track) - crab_) * std::clamp(dt / 5.0f, 0.0f, 1.0f);
    }
    lastHeading_ = p.heading;
    haveHeading_ = true;
    haveLast_ = true;
    updateTurnRadius(p);
}

float LandingPilot::rollFor(float bank, const AircraftPose& p) const {
    return std::clamp(0.045f * (bank - p.bank) - 0.012f * bankRate_, -1.0f, 1.0f);
}

float LandingPilot::pitchFor(float pitch, const AircraftPose& p) const {
    return std::clamp(0.06f * (pitch - p.pitch) - 0.02f * pitchRate_, -1.0f, 1.0f);
}

float LandingPilot::pitchForClimb(float climbRate, const AircraftPose& p, float dt) {
    // An integrated trim takes the steady part; a banked wing lifts less, so the nose comes up in turns.
    // Never climb away the speed: near the lift-off speed the wing lets go (the lift fades with the
    // speed, not with the nose), so a slow aircraft trades height for speed first.
    climbRate = std::min(climbRate, 0.8f * (p.speed - liftOffSpeed_));
    const float error = climbRate - p.velocity.y;
    pitchTrim_ = std::clamp(pitchTrim_ + 0.2f * error * dt, -8.0f, 12.0f);
    const float turnPitch = 4.0f * (1.0f - std::cos(p.bank / pilot::kDeg));
    return std::clamp(pitchTrim_ + 1.2f * error + turnPitch, -10.0f, 15.0f);
}

// --- The stages ---------------------------------------------------------------------------------------

PilotCommand LandingPilot::fly(const AircraftPose& p, float dt) {
    stageTime_ += dt;
    handoffs_ = 0;
    observe(p, dt);
    footInTurn_ = false;
    lastPosition_ = p.position;
    at_ = place(p.position);
    height_ = p.position.y - elevation_;
    // The runway's island may load only as the aircraft comes near: look again now and then.
    sinceRunwayLook_ += dt;
    if (!haveRunway_ && sinceRunwayLook_ > 1.0f) {
        sinceRunwayLook_ = 0.0f;
        findRunway();
    }
    switch (stage_) {
        case Stage::Transit:
            return transit(p, dt);
        case Stage::Final:
            return final(p, dt);
        case Stage::Flare:
            return flare(p, dt);
        case Stage::Rollout:
            return rollout(p);
        case Stage::Creep:
            return creep(p);
        case Stage::Turnabout:
            return turnabout(p);
        case Stage::Stopped: {
            PilotCommand c;
            c.throttle = 0.0f;
            c.brake = true;
            c.flapsDown = true;
            return c;
        }
        case Stage::GoAround:
            return goAround(p, dt);
    }
    return {};
}

PilotCommand LandingPilot::transit(const AircraftPose& p, float dt) {
    const float gateHeight = elevation_ + finalLength_ * std::tan(glideSlope / pilot::kDeg);
    const glm::vec3 gate = pointAt(-finalLength_, 0.0f, gateHeight);
    const glm::vec3 target =
        viaDownwind_ ? pointAt(-finalLength_, float(downwindSide_) * 2.0f * downwindRadius_, gateHeight)
                     : gate;
    const glm::vec2 toTarget(target.x - p.position.x, target.z - p.position.z);
    const float distance = glm::length(toTarget);

    // Join the final: from beside the gate once there; straight in once the turn onto the line
    // would take the rest of the way (a turn of angle a needs R tan(a/2) before the line).
    const float turn = std::min(150.0f, std::abs(pilot::wrap180(runwayHeading_ - trackOf(p))));
    const bool inCone = at_.along < -0.3f * finalLength_ && at_.along > -1.6f * finalLength_ &&
                        std::abs(at_.across) < 0.25f * -at_.along && turn < 50.0f;
    // Already on a short final (a level may leave the aircraft there): lined up, near the path.
    const float pathHeight = elevation_ + -at_.along * std::tan(glideSlope / pilot::kDeg);
    const bool onShortFinal = at_.along < -300.0f && at_.along > -finalLength_ && turn < 25.0f &&
                              std::abs(at_.across) < 30.0f + 0.05f * -at_.along &&
                              std::abs(p.position.y - pathHeight) < 40.0f;
    // A sluggish aircraft's turn is kilometres wide, but the final's intercept (at most 45 degrees)
    // does not join the line from far beside it in time: from there the transit flies on to the gate.
    const float wideOfLine = std::abs(at_.across);
    if (viaDownwind_) {
        const bool outbound = std::abs(pilot::wrap180(trackOf(p) - runwayHeading_)) > 120.0f;
        const bool passed =
            outbound && at_.along < -finalLength_ &&
            std::abs(at_.across - float(downwindSide_) * 2.0f * downwindRadius_) < downwindRadius_;
        // Beside the gate: the turn back onto the line is the final's to fly.
        if (distance < 0.7f * turnRadius_ || passed) {
            viaDownwind_ = false;
            setStage(Stage::Final, p);
            return final(p, dt);
        }
    } else if ((turn < 100.0f && distance < turnRadius_ * (std::tan(turn * 0.5f / pilot::kDeg) + 0.5f) &&
                (wideOfLine < 0.5f * std::abs(at_.along) || distance < 1500.0f)) ||
               inCone || onShortFinal) {
        setStage(Stage::Final, p);
        return final(p, dt);
    }

    wantCourse_ = pilot::headingOf(toTarget);
    // A target inside the turning circle is never reached by turning to it (the aircraft orbits):
    // fly straight on until it is well outside, then turn back.
    // The circle is taken when the run out begins, and the speed held meanwhile: a faster aircraft
    // would need a wider one.
    const bool behind = std::abs(pilot::wrap180(wantCourse_ - trackOf(p))) > 80.0f;
    if (!extending_) extendCircle_ = radiusAt(horizontalSpeed(p), transitBank(p));
    if (behind && distance < 2.0f * extendCircle_ && !extending_) {
        extending_ = true;
        extendedFor_ = 0.0f;
    }
    // Never more than half a minute out: a sluggish turn is better flown than run away from.
    if (extending_) extendedFor_ += dt;
    if (extending_ && (!behind || distance > 2.5f * extendCircle_ || extendedFor_ > 30.0f))
        extending_ = false;
    if (extending_) wantCourse_ = trackOf(p);
    wantHeight_ = std::max(gateHeight, safeHeight(p, target, dt));
    // Fast on the way, slowing on a planned deceleration to the approach speed at the gate.
    const float toGo = distance + (viaDownwind_ ? 3.14159f * turnRadius_ : 0.0f);
    wantSpeed_ = std::min(transitSpeed_, std::sqrt(approachSpeed_ * approachSpeed_ + 2.0f * slowDown * toGo));
    if (extending_) wantSpeed_ = std::min(wantSpeed_, std::max(approachSpeed_, 0.9f * horizontalSpeed(p)));

    PilotCommand c;
    c.roll = rollFor(bankForTrack(wantCourse_, p, transitBank(p)), p);
    c.rudder = footForTurn(wantCourse_, p);
    const float climb = std::clamp(0.25f * (wantHeight_ - p.position.y), -6.0f, 8.0f);
    c.pitch = pitchFor(pitchForClimb(climb, p, dt), p);
    c.throttle = throttleFor(wantSpeed_, p, dt);
    c.flapsDown = airBrake(p);
    return c;
}

PilotCommand LandingPilot::final(const AircraftPose& p, float dt) {
    const float slope = std::tan(glideSlope / pilot::kDeg);
    // By the way still to fly: wide of the line the path stays higher.
    const float glidePath =
        elevation_ + std::max(0.0f, -at_.along - flareFloat() + std::abs(at_.across)) * slope;
    const float height = p.position.y - elevation_;

    // Unstable: wide of the runway close in, far above the path close in, or not down by the time the
    // roll would no longer fit in the zone.
    // Outside the approach cone in the last 900 m: the line will not be made in time, and low
    // beside it the ground may rise.
    const bool wide = (height < 15.0f && std::abs(at_.across) > std::max(6.0f, zone_.width * 0.4f)) ||
                      (-at_.along < 900.0f && std::abs(at_.across) > 50.0f + 0.2f * -at_.along);
    const bool high = -at_.along < 1200.0f && p.position.y - glidePath > 60.0f;
    const bool late = at_.along > zoneEnd_ - rollNeeded(p);
    if (wide || high || late) {
        setStage(Stage::GoAround, p);
        return goAround(p, dt);
    }
    // A fast aircraft sinks several m/s down the path and its nose comes up slowly: its flare begins
    // kFastFlareLead seconds of the sink over the runway.
    const bool fast = approachSpeed_ >= kGentleFlareSpeed;
    const float flareFrom =
        std::max(4.0f + 0.04f * approachSpeed_, fast ? kFastFlareLead * -p.velocity.y : 0.0f);
    if (height < flareFrom && at_.along > -400.0f) {
        flareHeight_ = std::max(height, 1.0f);
        flareSink_ = std::max(-p.velocity.y, 1.0f);
        flarePitch_ = p.pitch;
        flareFromLowerBand_ = slowing_;
        setStage(Stage::Flare, p);
        return flare(p, dt);
    }

    wantCourse_ = runwayHeading_;
    wantHeight_ = glidePath;
    // Clear of the hills until close in; then over what stands under the last of the line.
    if (-at_.along > 1500.0f)
        wantHeight_ = std::max(wantHeight_, safeHeight(p, aim_, dt) - 30.0f);
    else
        wantHeight_ = std::max(wantHeight_, shortFinalFloor(dt));
    // Joined far out (straight in from the transit), the speed comes down on the transit's plan to the
    // approach speed 0.7 of the final's length out, not at once.
    const float beyondFinal = std::max(0.0f, -at_.along - 0.7f * finalLength_);
    wantSpeed_ =
        std::min(transitSpeed_, std::sqrt(approachSpeed_ * approachSpeed_ + 2.0f * slowDown * beyondFinal));

    // Joining the line with a clean wing; once on it and the wings level, flaps down. Power stays in
    // the upper band, where the wing carries the aircraft and a lost path is won back at once: the
    // flapped wing lifts more than the weight, so the nose rides a few degrees down the path.
    if (!stabilised_ && std::abs(pilot::wrap180(trackOf(p) - runwayHeading_)) < 10.0f &&
        std::abs(p.bank) < 10.0f && std::abs(at_.across) < 20.0f + 0.02f * -at_.along)
        stabilised_ = true;

    PilotCommand c;
    c.roll = rollFor(centreLineBank(p, kApproachBank), p);
    // On the line the rudder's kicks only for the bigger errors: the nose answers them at once but the
    // track only later, and kicks at every small error set up a swing across the line.
    const bool onLine = stabilised_ && std::abs(at_.across) < 60.0f;
    c.rudder = onLine ? footOnLine(p) : footForTurn(centreLineCourse(), p, 4.0f);
    const float climb =
        std::clamp(-horizontalSpeed(p) * slope + 0.3f * (wantHeight_ - p.position.y), -7.0f, 3.0f);
    c.pitch = pitchFor(pitchForClimb(climb, p, dt), p);
    // What holds the nose where it is: the flare's yoke starts from it.
    flareYoke_ += (c.pitch - flareYoke_) * std::clamp(dt / 2.0f, 0.0f, 1.0f);
    c.gearDown = true;
    c.flapsDown = stabilised_ || airBrake(p);
    c.throttle = throttleFor(wantSpeed_, p, dt);
    return c;
}

PilotCommand LandingPilot::flare(const AircraftPose& p, float dt) {
    const float height = p.position.y - elevation_;
    // The wheels on the runway (standing on them the aircraft's origin lies within a few cm of the
    // surface): idle, brakes and the nose down only then; earlier the last half metre fell unflared.
    // A jet nose high on its main wheels (metres behind the origin) holds the origin higher: there
    // the stopped sink tells. (A light aircraft's gentle flare floats that low.)
    const bool fast = approachSpeed_ >= kGentleFlareSpeed;
    if (height < kWheelsDown || (fast && height < 0.6f && p.velocity.y > -0.3f)) {
        setStage(Stage::Rollout, p);
        return rollout(p);
    }
    if (at_.along > zoneEnd_ - rollNeeded(p) || std::abs(at_.across) > std::max(6.0f, zone_.width * 0.45f)) {
        setStage(Stage::GoAround, p);
        return goAround(p, dt);
    }
    // A slow aircraft keeps the lever just in the upper band, where the wing still carries all the
    // weight, and raises the nose to ease the sink to 1 m/s: the wheels meet the runway gently (the
    // rollout takes the power off). A fast one takes the power to the lower band: the wing lets go
    // of part of the weight while the nose comes up a few degrees, so the path flattens without a
    // balloon or a float past its zone; it sinks too fast only with the nose too slow to come up.
    wantCourse_ = runwayHeading_;
    wantHeight_ = elevation_;
    wantSpeed_ = approachSpeed_;
    PilotCommand c;
    c.roll = rollFor(centreLineBank(p, 8.0f), p);
    if (approachSpeed_ < kGentleFlareSpeed) {
        const float sink = std::max(1.0f, 0.3f * height);
        c.pitch = pitchFor(std::clamp(pitchForClimb(-sink, p, dt), 0.0f, 8.0f), p);
        // More power only while sinking faster than wanted, never less than the wing's full lift.
        c.throttle = std::clamp(kGentleFlareThrottle + kFlareSinkGain * (-p.velocity.y - sink),
                                kGentleFlareThrottle, 1.0f);
        if (std::abs(at_.across) > kFlareFootFrom) c.rudder = noseToward(centreLineCourse());
    } else {
        // The sink eased in proportion to the height left, from the sink at the flare's start.
        const float sink = std::max(1.0f, flareSink_ * std::min(1.0f, height / flareHeight_));
        float pitchWanted = std::clamp(pitchForClimb(-sink, p, dt), 0.0f, 6.0f);
        if (approachSpeed_ >= kFastFlarePowerUpTo || flareFromLowerBand_) {
            // The fastest, and a jet that came down the final with the lever already in the lower
            // band (too fast for its approach speed), so the flare's lever takes no lift away: the
            // wing pushes 0.9 per second of the speed across it, so each m/s less sink wants
            // 1/speed radians more nose over the path, from where the nose held the approach's
            // sink; plus a degree per m/s of sink still too fast. (The climb-rate hold's integrated
            // trim overshot: the nose came up 4 degrees, held the aircraft 6 m over the runway and
            // floated it 900 m.)
            pitchWanted =
                std::clamp(flarePitch_ + pilot::kDeg * (flareSink_ - sink) / std::max(p.speed, 20.0f) +
                               kFastFlareSinkPitch * (-p.velocity.y - sink),
                           flarePitch_ - 1.0f, 8.0f);
        }
        // Firmer on the nose than the approach's hold, from the yoke that held it there: a heavy
        // jet's nose comes up a degree a second or slower at the approach's small deflections.
        c.pitch = std::clamp(
            flareYoke_ + kFastFlarePitchGain * (pitchWanted - p.pitch) - kFastFlarePitchDamping * pitchRate_,
            -1.0f, 1.0f);
        c.throttle = kFastFlareThrottle;
        if (approachSpeed_ < kFastFlarePowerUpTo && -p.velocity.y > sink + kFastFlareSinkMargin)
            c.throttle = std::min(1.0f, kGentleFlareThrottle + kFlareSinkGain * (-p.velocity.y - sink));
    }
    c.flapsDown = true;
    return c;
}

PilotCommand LandingPilot::rollout(const AircraftPose& p) {
    PilotCommand c;
    c.throttle = 0.0f;
    c.flapsDown = true;
    c.roll = rollFor(0.0f, p);
    c.pitch = pitchFor(-1.0f, p);
    // Back to the centre line, gently: the nose wheel steers hard at a walking pace.
    wantCourse_ = runwayHeading_ - std::clamp(0.4f * at_.across, -6.0f, 6.0f);
    c.rudder = p.speed > 0.5f ? pilot::rudderToward(wantCourse_, p.heading, 0.6f) : 0;
    c.brake = true;
    if (p.speed < 0.5f && stageTime_ > 1.0f) {
        if (at_.along < zoneStart_ + 15.0f) {
            setStage(Stage::Creep, p);
        } else if (reversed_) {
            // Turn towards the wider side of the runway: the turn carries the aircraft two turning
            // radii across.
            turnaboutSide_ = at_.across > 0.0f ? -1 : 1;
            setStage(Stage::Turnabout, p);
        } else if (p.speed < 0.3f) {
            setStage(Stage::Stopped, p);
        }
    }
    return c;
}

PilotCommand LandingPilot::turnabout(const AircraftPose& p) {
    // The nose wheel hard over and the wheels driven hard: the aircraft pivots on the spot, the
    // quicker the more the wheels drive (3 to 5 degrees a second); rolling skids wide, not round
    // quicker. Then onto the zone's heading and brake.
    PilotCommand c;
    c.roll = rollFor(0.0f, p);
    c.flapsDown = true;
    wantCourse_ = zone_.heading;
    const float error = pilot::wrap180(zone_.heading - p.heading);
    if (std::abs(error) < 3.0f) {
        c.brake = true;
        c.throttle = 0.0f;
        if (p.speed < 0.3f) setStage(Stage::Stopped, p);
        return c;
    }
    c.rudder = std::abs(error) > 30.0f ? turnaboutSide_ : pilot::rudderToward(zone_.heading, p.heading, 1.0f);
    // Enough on the wheels to swing the nose round about the main wheels, not to roll away.
    c.throttle = p.speed < 0.5f ? 0.85f : 0.2f;
    return c;
}

PilotCommand LandingPilot::creep(const AircraftPose& p) {
    // Stopped short of the zone: roll in on the wheels, then brake again.
    PilotCommand c;
    c.roll = rollFor(0.0f, p);
    c.flapsDown = true;
    wantCourse_ = runwayHeading_ - std::clamp(0.4f * at_.across, -6.0f, 6.0f);
    c.rudder = p.speed > 0.5f ? pilot::rudderToward(wantCourse_, p.heading, 0.6f) : 0;
    c.throttle = p.speed < 4.0f ? 0.2f : 0.0f;
    if (at_.along > zoneStart_ + 40.0f) setStage(Stage::Rollout, p);
    return c;
}

PilotCommand LandingPilot::goAround(const AircraftPose& p, float dt) {
    const float height = p.position.y - elevation_;
    // Climbed out and past the runway's aim point: plan a new approach from here. Not when this frame
    // already came round to the go-around from such a plan (a final too late for the zone at once):
    // the climb goes on, and a later frame plans again from further out.
    if (p.position.y > wantHeight_ - 20.0f && at_.along > 0.0f && handoffs_ <= 1) {
        planApproach(p);
        setStage(Stage::Transit, p);
        return transit(p, dt);
    }
    wantCourse_ = runwayHeading_;
    // Clear of the hills ahead, which may stand beside the runway.
    const glm::vec3 ahead = p.position + runwayForward_ * 2000.0f;
    wantHeight_ = std::max(goAroundHeight_, safeHeight(p, ahead, dt));
    wantSpeed_ = transitSpeed_;
    PilotCommand c;
    c.throttle = 1.0f;
    c.roll = rollFor(bankForTrack(wantCourse_, p, 15.0f), p);
    const float climb = std::clamp(0.25f * (wantHeight_ - p.position.y), 0.0f, 8.0f);
    c.pitch = pitchFor(pitchForClimb(climb, p, dt), p);
    c.flapsDown = height < 40.0f;
    return c;
}

std::string LandingPilot::traceText() const {
    static const char* names[] = {"transit", "final",     "flare",   "rollout",
                                  "creep",   "turnabout", "stopped", "go-around"};
    return fmt::format(
        "landing={}{}{} along={:.0f} across={:.1f} height={:.2f} course->{:.0f} alt->{:.0f} v->{:.0f} "
        "turnRate={:.3f} "
        "R={:.0f} goarounds={} zone=[{:.0f},{:.0f}] runway=[{:.0f},{:.0f}]",
        names[int(stage_)], viaDownwind_ ? "(downwind)" : "", reversed_ ? "(reversed)" : "", at_.along,
        at_.across, height_, wantCourse_, wantHeight_, wantSpeed_, turnRate_, turnRadius_, goArounds_,
        zoneStart_, zoneEnd_, haveRunway_ ? runwayThreshold_ : 0.0f, haveRunway_ ? runwayEnd_ : 0.0f);
}
