#include "autopilot/RoutePilot.h"

#include <spdlog/fmt/fmt.h>
#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "autopilot/Angles.h"
#include "autopilot/AttitudeHold.h"
#include "platform/Log.h"

namespace {
constexpr float kGravity = 9.81f;  // m/s^2
// Throttle of a slowing aircraft: just over half, where the wing still lifts fully (at half
// throttle or less it carries barely half the weight).
constexpr float kSlowThrottle = 0.55f;
// A fighter's engine nearly lifts its weight, so at that throttle it still speeds up: it throttles
// right back instead. At speed its wing needs no lever: the pull makes the lift the wing then lacks.
constexpr float kFighterSlowThrottle = 0.1f;
// A big jet turns round in a circle wider than random rings lie apart when fast; between random rings, whose
// next one may be born behind it, it flies slow and dirty: flaps and gear down, about this speed (m/s) on the
// upper band of the lever (where the wing, with the flaps, lifts more than the weight, so a bank up to 86
// degrees still holds the height), bending the path at up to 2 g. Towards a ring far above or below (over 100
// m; not one low over the runway) it banks no more than 60 degrees: steeper, the flaps' lift and the pull
// climb it away from the height it wants. A ring low over the runway is met along the runway from a gate 1200
// m out.
constexpr float kSlowJetHeightGap = 100.0f, kSlowJetGate = 1200.0f;
// The time (s) over which the nose's answer to the yoke is averaged to prove a fighter, and the pull
// authority over which a nose counts as quick.
constexpr float kPullAverageTime = 5.0f;
constexpr float kQuickNose = 0.5f;
// An airliner (not a strong one) with a quick nose turns hard: these limits instead of its class's.
constexpr RoutePilot::Limits kQuickNoseLimits{86.0f, 6.0f, 35.0f, 35.0f, 60.0f};
// A fighter until its nose is proven quick flies as gently as a big jet.
constexpr RoutePilot::Limits kUnprovenFighterLimits{75.0f, 2.5f, 20.0f, 20.0f, 60.0f};
// A gentle airliner's load limit: this many g per unit of the nose's pull authority, from this least
// up to its class's.
constexpr float kLoadPerPull = 6.0f, kGentleMinLoad = 1.3f;
constexpr float kSlowJetSpeed = 85.0f;
constexpr float kSlowJetBank = 86.0f, kSlowJetClimbBank = 60.0f, kSlowJetLoad = 2.0f;
// Slowing for a landing ahead: the lower band, where the engine barely pushes.
constexpr float kCappedThrottle = 0.3f;
// Cruise with nothing left to fly through (free flight): at least this high (m, over the hills of the
// islands on the way), and from this far out (m from the map's middle) turned back towards the middle,
// so the demo flies to and fro across the map instead of off it.
constexpr float kCruiseHeight = 300.0f, kCruiseTurnBack = 9000.0f;
// A strong airliner (a light airliner whose engines make about half its weight) climbs and zooms like
// no other of its class, and its wing at full power lifts the weight even in a steep bank. It banks as
// steeply as its class's limits say, and for a path well below the one flown (by this many degrees) its
// wings come nearly level (no steeper than this bank), so the push, not a banked wing's lift, sets the
// way down; above the speed it comes back to the slow throttle, as the dives gather speed fast and a
// slower aircraft turns tighter between rings a few hundred metres apart.
constexpr float kStrongDiveError = 8.0f, kStrongDiveBank = 15.0f;
constexpr float kStrongSpeed = 80.0f;
// The steepest the wing meets the air in a turn or a pull-up, degrees.
constexpr float kCarefulWingAngle = 12.0f;
// How hard the track answers a drifting bearing of the ring ahead (times the drift).
constexpr float kNavigationGain = 3.5f;
// How far off a ring's centre (m) the turn for the next one may carry the aircraft.
constexpr float kPreTurnDrift = 6.0f;
// A ring that hangs lower than this over its ground (m) is met along its line from this far out (m).
constexpr float kLowRing = 40.0f;
constexpr float kLowRingFinal = 700.0f;
constexpr float kLowRingSlope = 7.0f;  // degrees, the way down to a low ring
// Climbing away from a ring low over a runway (met again on a random chain, the next ring anywhere):
// the clearance over the ground grows from the ring's own with the distance from it, at this slope
// (degrees), as on a climb-out; asked in full at once, it zooms the aircraft hundreds of metres up
// before it may turn.
constexpr float kClimbOutSlope = 6.0f;
// An airliner turning round for a random ring behind it, on the way to or from a ring low over a
// runway (the chain may come back to the runway ring and leave it again at once), turns round as
// tightly as it safely can: this bank (degrees) and load (g, still within the careful wing angle).
constexpr float kTurnRoundBank = 86.0f, kTurnRoundLoad = 2.0f;
constexpr float kTurnRoundError = 45.0f;  // degrees off the aim, to count as turning round
// Back to the runway ring: the final starts between these (m) out, and the aircraft makes for a point
// on it this many seconds of flight (at least this many metres) short of abeam; the ring's own
// clearance is asked only within this (m) of the runway's line, where the ground is flat.
constexpr float kRejoinFinalMin = 500.0f, kRejoinFinalMax = 1500.0f;
constexpr float kRejoinLead = 4.0f, kRejoinLeadMin = 250.0f;
constexpr float kRejoinStrip = 120.0f;
// Back to the runway ring, its height is reached this far (m) short of it.
constexpr float kRejoinLevel = 150.0f;
// A big jet back to the runway ring from high above (a ring of the chain hundreds of metres up, close
// by): while the height to lose is more than this much (m) over what the way by the final takes at
// kLowRingSlope, it first circles down beside the final's start at this slope (degrees), until the
// height fits the way; flown straight at the final instead, it met the line too high, near the ring and
// off the strip, and circled round the runway for the rest of the time.
constexpr float kCircleDownMargin = 40.0f, kCircleDownSlope = 12.0f;
// The circle: this many turn radii wide; its tangent (degrees off the bearing from its centre) turned in
// by up to this much (degrees) when a radius or more off it.
constexpr float kCircleRadii = 1.2f, kCircleTurn = 90.0f, kCircleIn = 60.0f;
// Once low enough, the circle is left on the line (within a radius) heading in, within this (degrees).
constexpr float kCircleOutError = 30.0f;
// In a hard turn (the track this many degrees off the aim) far from the ring (s), the path's slope
// is held rather than steepened into a descent, while the height to lose fits the rest of the way
// at this share of the dive angle.
constexpr float kTurnHoldError = 15.0f, kTurnHoldTime = 10.0f, kTurnHoldDive = 0.5f;
// The line through the rings: how far off a ring's centre (m, up or down; across) the line may meet
// it to smooth a height step or a corner, and how far off the line (m, degrees) the aircraft still follows
// it.
constexpr float kRingSlack = 8.0f, kRingSlackAcross = 5.0f;
constexpr float kLineAcross = 50.0f, kLineUp = 40.0f, kLineAskew = 45.0f;
// How quickly an aircraft off the line turns back to it: it heads for a point this many seconds of
// flight ahead on the line, and its track answers in this many seconds.
constexpr float kLineCloseIn = 2.5f, kLineTrack = 1.0f;
// The share of the load limit the line's own curve may take (the rest mends errors).
constexpr float kLineLoadShare = 0.6f;
// The sharpest corner at a ring (degrees) that the line takes.
constexpr float kLineCorner = 40.0f;
// Carried further off the line than this (m), the aircraft takes a new line from where it is, which
// may use this share of the load limit.
constexpr float kLineReplan = 10.0f;
constexpr float kLineReplanLoadShare = 0.85f;
// A new line may climb this much (degrees) steeper than the aircraft's climb at its speed (it speeds
// up on the way).
constexpr float kLineClimbMargin = 5.0f;

// Speeds below this (m/s) count as this where a speed divides.
constexpr float kSlowest = 1.0f;
// A lift-off speed (m/s) under the first was not measured: the second stands in (a light aircraft's).
constexpr float kLeastLiftOff = 10.0f, kUnknownLiftOff = 30.0f;
// A slow aircraft climbs only gently (degrees); from this many times the lift-off speed, over this
// span of it, the climb angle grows to the limit.
constexpr float kGentleClimb = 3.0f;
constexpr float kZoomFrom = 1.2f, kZoomSpeedSpan = 0.5f;
// The pilot glances at the ground ahead every this many seconds, and reads this many rings ahead.
constexpr float kLookInterval = 0.2f;
constexpr size_t kRingsAhead = 4;
// A runway under a ring: its surface within this (m) of the ring's ground point.
constexpr float kRunwayMargin = 20.0f;
// A flat direction shorter than this (of a unit vector) is no direction.
constexpr float kLevelDirection = 0.1f;
// An aim that moves more than this (m) in a frame jumped (the next ring): its bearing's drift starts
// afresh; the drift is smoothed over this many seconds.
constexpr float kAimJump = 30.0f, kBearingSmoothing = 0.15f;
// The last moments before a ring (s, and within this many degrees of the aim), when the line is held.
constexpr float kPassingTime = 1.5f, kPassingError = 60.0f;
// The turn for the next ring starts in the last seconds before a ring, with the ring's bearing
// steady (rad/s) and the aim near the track (degrees).
constexpr float kPreTurnTime = 2.0f, kSteadyBearing = 0.1f, kPreTurnError = 30.0f;
// Never count on less than this (s) to reach a height or start the next ring's turn.
constexpr float kShortestClimbTime = 3.0f, kShortestPreTurn = 0.3f;
// The steepest path asked of the climb to a ring, as the sine of its slope.
constexpr float kSteepestSine = 0.9f;
// Under the floor and further than this (m) from the ring, the path climbs at least this (degrees).
constexpr float kFloorDistance = 600.0f, kFloorSlope = 2.0f;
// The speed plan: no limit; the straightest line curve counted (1/m); corners (rad) under the first
// are straight, and over the second count as the second.
constexpr float kNoSpeedLimit = 1e6f, kStraightest = 1e-5f;
constexpr float kSmallestCorner = 0.05f, kSharpestCorner = 2.8f;
// The ground ahead of a low ring close by is looked at only up to the ring, this far past it (m): in
// the last seconds before it, within this many degrees of the aim.
constexpr float kLowRingLookTime = 4.0f, kLowRingLookError = 20.0f, kLowRingLookPast = 30.0f;
constexpr float kFarAway = 1e9f;  // m, no limit to the look ahead
// Cruise: the height is held by a climb of this share of the height error per second (1/s), no
// steeper than this sine; the ground is looked at towards a point this high (m) above the aircraft.
constexpr float kCruiseHeightGain = 0.25f, kCruiseSine = 0.3f, kCruiseLookUp = 1000.0f;
// The climb's loop closes in this many seconds; its integral gains this (1/s) up to this (m/s^2).
constexpr float kSlopeResponse = 1.5f, kSlopeTrimGain = 0.3f, kSlopeTrimMax = 3.0f;
// The hardest push down the climb asks, in g.
constexpr float kHardestPush = 0.8f;
// A ring may ask this much (degrees) steeper a climb than the limit when the ground rises ahead.
constexpr float kTerrainClimbMargin = 10.0f;
// The track answers its error in this many seconds; within this many degrees the ring's drift
// steers, plus the bearing itself answered over this many seconds.
constexpr float kTrackResponse = 2.0f, kNavigationError = 70.0f, kNavigationBearingTime = 4.0f;
// A level right vector shorter than this: the path is nearly vertical, the aircraft's own right serves.
constexpr float kVerticalFlight = 0.05f;
// The wing's lift, times the weight: above half throttle, at half or less, and times this with the
// flaps down (a slow big jet).
constexpr float kHalfThrottle = 0.5f, kLiftAtPower = 0.95f, kLiftAtHalf = 0.5f, kFlapsLift = 1.33f;
// The flaps come up this far (m) under the floor or from this many times the lift-off speed.
constexpr float kFlapsUpUnder = 20.0f, kFlapsUpSpeed = 1.3f;
// The speed plan never asks less than this many times the lift-off speed; the lever comes back over
// this share of it (on the line: the first), full power again under this (on the line: the first), and
// always under this many times the lift-off speed.
constexpr float kSlowestPlan = 1.35f;
constexpr float kLineSlowAbove = 1.05f, kSlowAbove = 1.3f, kLineFullBelow = 0.95f, kFullBelow = 1.1f;
constexpr float kFullNearStall = 1.3f;
// Held down for a landing ahead: full power again under this share of the cap, the slow lever over
// this share.
constexpr float kCapFullBelow = 0.95f, kCapSlowAbove = 0.9f;
// A slow big jet's flaps come up over this (m) above the height it wants, while its path is more than
// this (degrees) steeper than the slope it wants; and for a descent steeper than this (degrees) while
// its path is more than this above the slope it wants.
constexpr float kSlowJetOverHeight = 30.0f, kSlowJetOverSlope = 3.0f;
constexpr float kSlowJetSinkSlope = 4.0f;
// A slow big jet's lever: full under this many times the lift-off speed, else this, plus this per
// m/s under kSlowJetSpeed and this per degree of climb.
constexpr float kSlowJetFullBelow = 1.2f, kSlowJetLever = 0.6f, kSlowJetLeverPerSpeed = 0.05f,
                kSlowJetLeverPerClimb = 0.03f;

// Near the most the wing and the lean give, a careful pilot asks this share of it.
constexpr float kBendShare = 0.9f;
// Near the stall: from this many times the lift-off speed, over this span of it, the bank limit grows
// from this (degrees) to the full limit; under this many times it, no climb.
constexpr float kStallFrom = 1.05f, kStallSpan = 0.2f, kStallBank = 30.0f, kNoClimbUnder = 1.15f;
// A ring closer than this (m, flat) is made for directly; a low ring's too.
constexpr float kRingClose = 20.0f, kLowRingClose = 50.0f;
// A low ring's gate lies between these (m) out on the line; from this far past the gate (m), inside a
// cone this wide (m) and widening by this share of the distance, the aircraft makes for the ring.
constexpr float kLowRingGateMin = 300.0f, kLowRingGateMax = 1500.0f;
constexpr float kGatePast = 100.0f, kGateConeWidth = 30.0f, kGateConeSlope = 0.15f;
// A corner: straight on over this cosine; gentle over this (about 40 degrees); the leg after it
// counted at least this long (m), and turned after the ring within this share of the load limit. A
// corner is lined up for from a point short of the ring by this share of the distance, at most this
// many turn radii.
constexpr float kStraightOn = 0.999f, kGentleCorner = 0.77f, kShortestLeg = 50.0f, kAfterBendShare = 0.5f;
constexpr float kCornerLeadShare = 0.2f, kCornerLeadRadii = 0.5f;
// A ring within this share of the turning circle's radius of its centre is inside the turn (once
// extending: the whole radius).
constexpr float kInsideTurnShare = 0.85f;
// The ground is looked at this many seconds of flight ahead; within this (m) of a ring, or of a low
// ring kLowRingFinal, the clearance is the ring's own less this (m), never under this (m).
constexpr float kGroundLooks[] = {0.0f, 1.5f, 3.0f, 5.0f, 8.0f};
constexpr float kRingGround = 250.0f, kUnderRing = 8.0f, kLeastClearance = 5.0f;
// A new line needs this many seconds of flight to the ring; the line's curve is followed this many
// seconds ahead (the wings take that long to roll into it).
constexpr float kShortestNewLine = 2.0f, kRollInTime = 0.6f;
// A ring passed closer than this (m) and behind counts as missed in the trace.
constexpr float kMissRange = 150.0f;

glm::vec2 flat(const glm::vec3& v) {
    return {v.x, v.z};
}
glm::vec3 unit(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-4f ? v / length : glm::vec3(0.0f, 0.0f, 1.0f);
}
float rad(float degrees) {
    return degrees / pilot::kDeg;
}
}  // namespace

void RoutePilot::begin(const AircraftPose& p, float floor, float liftOffSpeed, const PilotClass& aircraft) {
    floor_ = floor;
    liftOffSpeed_ = liftOffSpeed > kLeastLiftOff ? liftOffSpeed : kUnknownLiftOff;
    class_ = aircraft;
    strongLight_ = class_.kind == PilotClass::Kind::StrongAirliner;
    holdHeading_ = pilot::headingOf(flat(p.velocity));
    holdHeight_ = p.position.y;
    flapsDown_ = true;
    climbOut_ = turnRound_ = rejoin_ = lowRunwayRing_ = fixedEnd_ = false;
    fighter_ = false;
    throttle_ = 1.0f;
    randomChain_ = slowJet_ = false;
    pullAverage_ = -1.0f;
}

void RoutePilot::chooseLimits(const AttitudeHold& hold, float speed) {
    Limits l{class_.maxBank, class_.maxLoad, class_.climbAngle, class_.diveAngle, class_.clearance};
    // A fighter's nose answers quickly, but not at the slow speed just after lift-off: it flies as
    // gently as a big jet until its nose is seen to answer (and then it stays a fighter: the nose
    // answers the yoke less surely at the slow throttle). Judged on the nose's answer over some
    // seconds.
    fighter_ = fighter_ || (class_.kind == PilotClass::Kind::Fighter && pullAverage_ > kQuickNose);
    // A light aircraft, a strong airliner and a proven fighter fly by their class's limits as they
    // are (in a fighter's steep bank the path's height answers the pull barely at all, so it bends no
    // harder than its class's load and slows for the corners that would ask for more).
    const bool gentle = airlinerClass() && !fighter_ && !strongLight_;
    if (gentle && hold.pullAuthority() > kQuickNose) {
        // An airliner with a quick nose.
        l = kQuickNoseLimits;
    } else if (gentle) {
        // Airliners and freighters: gentle turns for the passengers and a slow nose; the quicker the
        // nose, the firmer the pull the pilot dares, up to the class's load.
        if (class_.kind == PilotClass::Kind::Fighter) l = kUnprovenFighterLimits;
        l.maxLoad =
            std::clamp(hold.pullAuthority() * kLoadPerPull, std::min(kGentleMinLoad, l.maxLoad), l.maxLoad);
        if (turnRound_) {
            l.maxBank = kTurnRoundBank;
            l.maxLoad = kTurnRoundLoad;
        }
        if (slowJet_) {
            l.maxBank = ringClearance_ < kLowRing || std::abs(heightGap_) <= kSlowJetHeightGap
                            ? kSlowJetBank
                            : kSlowJetClimbBank;
            l.maxLoad = kSlowJetLoad;
        }
    }
    // The wing bends the path by meeting the air at an angle, and a slow wing must meet it steeply
    // (losing speed fast): a careful pilot keeps that angle small. In a bank the wing's own lift
    // leans into the turn as well, by half the bank.
    const float wingBend = kBendShare * speed * std::sin(rad(kCarefulWingAngle));
    const float leanBend = kBendShare * kGravity * std::sin(rad(0.5f * l.maxBank));
    l.maxLoad = std::min(l.maxLoad, (wingBend + leanBend) / kGravity);
    // Near the stall: the slower, the nearer level the wings, and no climb until the speed is back.
    const float margin = std::clamp((speed / liftOffSpeed_ - kStallFrom) / kStallSpan, 0.0f, 1.0f);
    l.maxBank = std::min(l.maxBank, kStallBank + (l.maxBank - kStallBank) * margin);
    if (speed < kNoClimbUnder * liftOffSpeed_) l.climbAngle = 0.0f;
    limits_ = l;
}

glm::vec3 RoutePilot::aimPoint(const AircraftPose& p, const PilotView::Checkpoint& ring,
                               bool placedNext) const {
    if (rejoin_) {
        // Back to the runway ring: make for a point on the final a few seconds short of where the
        // aircraft is abeam, never further out than the final's start, so it joins the line at a
        // gentle angle and stays on it over the flat strip; from abeam the ring, the ring itself.
        const glm::vec2 fromRing = flat(p.position - ring.centre);
        const float along = glm::dot(fromRing, rejoinLine_);
        const float lead = std::max(kRejoinLead * p.speed, kRejoinLeadMin);
        const float out = std::clamp(along - lead, 0.0f, rejoinOut_);
        return ring.centre + glm::vec3(rejoinLine_.x, 0.0f, rejoinLine_.y) * out;
    }
    if (!placedNext && ringClearance_ < kLowRing) {
        // A ring low over a runway: come down to it along its line (the runway's), from whichever
        // end the aircraft is on, where the ground is flat.
        glm::vec2 line = flat(ring.facing);
        if (const auto runway = PilotView::runwayAt(ring.centre, kRunwayMargin)) line = flat(runway->forward);
        const glm::vec2 fromRing = flat(p.position - ring.centre);
        if (glm::length(line) < kLevelDirection || glm::length(fromRing) < kLowRingClose) return ring.centre;
        line = glm::normalize(line);
        if (glm::dot(line, fromRing) < 0.0f) line = -line;
        if (slowJet_ && fixedEnd_) line = rejoinLine_;
        // The gate: far enough out on the line to come down from the present height at a gentle
        // slope. Past it (on the line, between it and the ring) the aircraft makes for the ring.
        const float above = std::max(p.position.y - ring.centre.y, 0.0f);
        float out = std::clamp(above / std::tan(rad(kLowRingSlope)), kLowRingGateMin, kLowRingGateMax);
        // A slow big jet's gate stays put: one that slides out as it climbs is circled for ever.
        if (slowJet_) out = kSlowJetGate;
        const float along = glm::dot(fromRing, line);
        const float across = std::abs(line.x * fromRing.y - line.y * fromRing.x);
        if (along < out + kGatePast && across < kGateConeSlope * along + kGateConeWidth) return ring.centre;
        return ring.centre + glm::vec3(line.x, 0.0f, line.y) * out;
    }
    if (!placedNext) return ring.centre;
    glm::vec2 toRing = flat(ring.centre - p.position), onward = flat(ring.facing);
    const float distance = glm::length(toRing);
    if (distance < kRingClose || glm::length(onward) < kLevelDirection) return ring.centre;
    toRing /= distance;
    onward = glm::normalize(onward);
    // A sharp corner (over 40 degrees) is worth lining up for; so is a gentle one when the aircraft
    // is fast for the leg after it (turning the whole corner after the ring would take more than
    // half its load limit). Otherwise straight at the ring.
    const float corner = glm::dot(toRing, onward);
    if (corner < 0.0f || corner > kStraightOn) return ring.centre;
    if (corner > kGentleCorner) {
        const float afterBend =
            2.0f * p.speed * p.speed * std::sqrt(1.0f - corner * corner) / std::max(nextLeg_, kShortestLeg);
        if (afterBend < kAfterBendShare * limits_.maxLoad * kGravity) return ring.centre;
    }
    // Meet the ring halfway turned between the way in and the way on, so half the corner is flown
    // before it and half after: aim at a point short of the ring on that line, which slides into
    // the ring as the aircraft closes in.
    const glm::vec2 through = glm::normalize(toRing + onward);
    const float turnRadius = p.speed * p.speed / (limits_.maxLoad * kGravity);
    const float lead = std::min(kCornerLeadShare * distance, kCornerLeadRadii * turnRadius);
    return ring.centre - glm::vec3(through.x, 0.0f, through.y) * lead;
}

bool RoutePilot::insideTurn(const AircraftPose& p, const glm::vec3& ring, float turnSide) const {
    const glm::vec2 v = flat(p.velocity);
    const float speed = glm::length(v);
    if (speed < kSlowest) return false;
    const glm::vec2 along = v / speed, right(along.y, -along.x);
    const float radius = speed * speed / (limits_.maxLoad * kGravity);
    const glm::vec2 centre = flat(p.position) + turnSide * radius * right;
    return glm::length(flat(ring) - centre) < radius * (extending_ ? 1.0f : kInsideTurnShare);
}

float RoutePilot::terrainSlope(const AircraftPose& p, const glm::vec3& ring, float beyond) {
    const glm::vec2 v = flat(p.velocity);
    const float speed = std::max(glm::length(v), kSlowest);
    const glm::vec2 track = v / speed;
    glm::vec2 toAim = flat(aim_ - p.position);
    toAim = glm::length(toAim) > 1.0f ? glm::normalize(toAim) : track;
    // A ring that hangs low (between stones, over a runway) is flown at its own height.
    const float ringClearance = ringClearance_;
    float steepest = -90.0f;
    // On the final back to the runway ring, over the runway, the way to the aim is the way flown (the
    // track, askew as the line is joined, looks off the runway's side).
    const glm::vec2 fromRing = flat(p.position - ring);
    const bool onFinal = slowRejoin() && !circlingDown_ &&
                         std::abs(fromRing.x * rejoinLine_.y - fromRing.y * rejoinLine_.x) < kRejoinStrip &&
                         PilotView::runwayAt(p.position, kRunwayMargin).has_value();
    const glm::vec2 ways[] = {toAim, track};
    for (const glm::vec2& way : onFinal ? std::span(ways, 1) : std::span(ways)) {
        for (float seconds : kGroundLooks) {
            const float distance = std::max(seconds * speed, 1.0f);
            if (distance > beyond) continue;
            const glm::vec2 at = flat(p.position) + way * distance;
            float clearance = limits_.clearance;
            // (Near a ring low over a runway, only over the runway's flat strip.)
            const glm::vec2 offRing = at - flat(ring);
            const bool overStrip = !lowRunwayRing_ || std::abs(offRing.x * rejoinLine_.y -
                                                               offRing.y * rejoinLine_.x) < kRejoinStrip;
            // Back to the runway ring, the runway itself is flat all the way: the ring's own clearance
            // holds over it (a final held high over the runway comes down too late and too steep).
            const bool onRunway =
                slowRejoin() && PilotView::runwayAt(glm::vec3(at.x, p.position.y, at.y), kRunwayMargin);
            if (onRunway || (overStrip && glm::length(offRing) <
                                              (ringClearance_ < kLowRing ? kLowRingFinal : kRingGround)))
                clearance = std::min(clearance, std::max(ringClearance - kUnderRing, kLeastClearance));
            if (climbOut_)
                clearance = std::min(
                    clearance, std::max(climbOutClearance_ - kUnderRing, kLeastClearance) +
                                   glm::length(flat(climbOutFrom_) - at) * std::tan(rad(kClimbOutSlope)));
            const float above = PilotView::groundHeight(at.x, at.y) + clearance - p.position.y;
            steepest = std::max(steepest, std::atan2(above, std::max(distance, 0.5f * speed)) * pilot::kDeg);
        }
    }
    return steepest;
}

RingLine::End RoutePilot::ringEnd(const glm::vec3& from, bool fromRing,
                                  const std::vector<PilotView::Checkpoint>& ahead, size_t index) {
    const glm::vec3 ring = ahead[index].centre;
    RingLine::End end;
    end.position = ring;
    if (index + 1 >= ahead.size()) {
        // The last ring known: straight in.
        end.tangent = unit(ring - from);
        return end;
    }
    const glm::vec3 next = ahead[index + 1].centre;
    // A height step is smoothed over the ring's neighbours, within the ring.
    const float mean = fromRing ? (from.y + ring.y + next.y) / 3.0f : 0.5f * (ring.y + next.y);
    end.position.y = std::clamp(mean, ring.y - kRingSlack, ring.y + kRingSlack);
    if (fromRing) {
        // So is a corner, across the ring: towards the middle of its neighbours, which straightens
        // the line where the turns change sides.
        const glm::vec2 onward = flat(next - ring);
        if (glm::length(onward) > 1.0f) {
            const glm::vec2 along = glm::normalize(onward), across(along.y, -along.x);
            const float shift = glm::dot(0.5f * (flat(from) + flat(next)) - flat(ring), across);
            const float slack = std::clamp(shift, -kRingSlackAcross, kRingSlackAcross);
            end.position += glm::vec3(across.x, 0.0f, across.y) * slack;
        }
    }
    end.tangent = unit(unit(end.position - from) + unit(next - end.position));
    return end;
}

void RoutePilot::followLine(const AircraftPose& p, const std::vector<PilotView::Checkpoint>& ahead,
                            bool lookAgain) {
    const glm::vec3 ring = ahead.front().centre;
    const glm::vec2 v = flat(p.velocity);
    const float groundSpeed = std::max(glm::length(v), kSlowest);
    const float track = pilot::headingOf(v);
    const float load = kLineLoadShare * limits_.maxLoad * kGravity;
    if (ring != lineRing_) {
        // A new ring to make for: the one the line led to was passed (or this is the first).
        havePassed_ = haveLine_ && lineRing_.y > -1e8f;
        if (havePassed_) passedEnd_ = ringEnd_;
        lineRing_ = ring;
        ringEnd_ = ringEnd(havePassed_ ? passedEnd_.position : p.position, havePassed_, ahead, 0);
        haveLine_ = havePassed_;
        if (haveLine_) line_ = RingLine(passedEnd_, ringEnd_);
        // A ring far round from the way through the last one (a random one born behind) is no line.
        if (haveLine_) {
            const glm::vec2 out = flat(passedEnd_.tangent),
                            to = flat(ringEnd_.position - passedEnd_.position);
            haveLine_ = glm::length(out) > kLevelDirection && glm::length(to) > 1.0f &&
                        glm::dot(glm::normalize(out), glm::normalize(to)) > std::cos(rad(kLineCorner));
        }
        // A sharp corner at the ring is flown as a corner (met halfway turned), not on the line.
        gentle_ = true;
        if (ahead.size() > 1) {
            const glm::vec2 in = flat(ring - (havePassed_ ? passedEnd_.position : p.position));
            const glm::vec2 on = flat(ahead[1].centre - ring);
            if (glm::length(in) > 1.0f && glm::length(on) > 1.0f)
                gentle_ = glm::dot(glm::normalize(in), glm::normalize(on)) > std::cos(rad(kLineCorner));
        }
    }
    haveNextLine_ = ahead.size() > 1;
    if (haveNextLine_) nextLine_ = RingLine(ringEnd_, ringEnd(ringEnd_.position, true, ahead, 1));

    const auto measure = [&](const RingLine& line) {
        lineT_ = line.nearest(p.position);
        const glm::vec3 at = line.at(lineT_);
        const glm::vec3 way = line.direction(lineT_);
        const glm::vec2 wayFlat =
            glm::length(flat(way)) > 1e-3f ? glm::normalize(flat(way)) : v / groundSpeed;
        const glm::vec2 off = flat(p.position - at);
        lineAcross_ = off.x * wayFlat.y - off.y * wayFlat.x;  // > 0 right of the line
        lineUp_ = p.position.y - at.y;
        lineAskew_ = pilot::wrap180(track - pilot::headingOf(wayFlat));
        // Still short of the ring: the ring lies ahead along its own way through.
        const bool short_ = glm::dot(flat(line.to().position - p.position), flat(line.to().tangent)) > 0.0f;
        return short_ && std::abs(lineAcross_) < kLineAcross && std::abs(lineUp_) < kLineUp &&
               std::abs(lineAskew_) < kLineAskew;
    };
    const bool lineFits = gentle_ && ringClearance_ >= kLowRing;
    onLine_ = haveLine_ && lineFits && measure(line_);
    const bool wide = !onLine_ || std::abs(lineAcross_) > kLineReplan || std::abs(lineUp_) > kLineReplan;
    if (wide && lookAgain && lineFits) {
        // Off the line (the first ring, after a miss, or carried wide of it): a new line from here
        // to the ring, if it can be flown; one that mends a wide line may turn harder.
        const RingLine fromHere({p.position, unit(p.velocity)}, ringEnd_);
        const float distance = glm::length(flat(ring - p.position));
        const float limit = onLine_ ? load / kLineLoadShare * kLineReplanLoadShare : load;
        // ... and a climb to the ring not much steeper than the aircraft can make at its speed.
        const float climb = std::atan2(ringEnd_.position.y - p.position.y, distance) * pilot::kDeg;
        if (distance > kShortestNewLine * groundSpeed &&
            fromHere.sharpest() * groundSpeed * groundSpeed < limit &&
            climb < climbAngle_ + kLineClimbMargin) {
            line_ = fromHere;
            haveLine_ = true;
            onLine_ = measure(line_);
        }
    }
    if (!onLine_) return;

    // A point `seconds` of flight further on: on this line, or past the ring on the next.
    const auto further = [&](float seconds) -> std::pair<const RingLine*, float> {
        const float t = line_.ahead(lineT_, seconds * groundSpeed);
        if (t <= 1.0f || !haveNextLine_) return {&line_, std::min(t, 1.0f)};
        // The share of the way left over past the ring, as metres on the next line.
        const float past = seconds * groundSpeed * (t - 1.0f) / std::max(t - lineT_, 1e-3f);
        return {&nextLine_, std::min(nextLine_.ahead(0.0f, past), 1.0f)};
    };
    // Follow: the line's own curve a moment ahead (the wings take that long to roll into it), and a
    // turn back towards it for the distance off and the angle askew.
    const auto [curveLine, curveT] = further(kRollInTime);
    const float closeIn = -std::atan(lineAcross_ / (kLineCloseIn * groundSpeed));
    lineSide_ = groundSpeed * groundSpeed * curveLine->curvature(curveT) +
                groundSpeed * (closeIn - rad(lineAskew_)) / kLineTrack;
    // The slope as the line will have it by the time the climb's loop has answered (it closes in
    // 1.5 s), and a slope back to the line's height.
    const auto [slopeLine, slopeT] = further(kSlopeResponse);
    lineSlope_ = slopeLine->slope(slopeT) - std::atan2(lineUp_, kLineCloseIn * groundSpeed) * pilot::kDeg;
}

RoutePilot::Motion RoutePilot::observe(const AircraftPose& p, const AttitudeHold& hold, float dt) {
    pullAverage_ = pullAverage_ < 0.0f ? hold.pullAuthority()
                                       : pullAverage_ + (hold.pullAuthority() - pullAverage_) *
                                                            std::clamp(dt / kPullAverageTime, 0.0f, 1.0f);
    chooseLimits(hold, p.speed);
    Motion m;
    m.v = flat(p.velocity);
    m.groundSpeed = std::max(glm::length(m.v), kSlowest);
    m.track = pilot::headingOf(m.v);
    m.slope = std::asin(std::clamp(p.velocity.y / std::max(p.speed, kSlowest), -1.0f, 1.0f)) * pilot::kDeg;
    // A slow aircraft climbs only gently; with speed in hand it may zoom.
    const float spare = std::clamp((p.speed / liftOffSpeed_ - kZoomFrom) / kZoomSpeedSpan, 0.0f, 1.0f);
    climbAngle_ = kGentleClimb + (limits_.climbAngle - kGentleClimb) * spare;
    return m;
}

void RoutePilot::meetRing(const AircraftPose& p, const std::vector<PilotView::Checkpoint>& ahead) {
    // The ring just left behind, if it hung low over a runway and an airliner must turn round
    // for the next, is climbed away from gently.
    const glm::vec2 toNext = flat(ahead.front().centre - p.position);
    const bool behind = glm::dot(toNext, flat(p.velocity)) < 0.0f;
    climbOut_ = airlinerClass() && behind && lowRunwayRing_;
    climbOutFrom_ = ringSeen_;
    climbOutClearance_ = ringClearance_;
    const bool metOne = ringSeen_.y > -1e8f;
    ringSeen_ = ahead.front().centre;
    ringClearance_ = ringSeen_.y - PilotView::groundHeight(ringSeen_.x, ringSeen_.z);
    const auto runway =
        ringClearance_ < kLowRing ? PilotView::runwayAt(ringSeen_, kRunwayMargin) : std::nullopt;
    lowRunwayRing_ = runway.has_value();
    // A light airliner sent back to the runway ring by a random chain (the route has met another
    // ring since): its final is fixed now, on the end of the runway the aircraft is on, as long as
    // the way down from the present height at a gentle slope (a final that slides out as the
    // aircraft climbs, or changes ends as it turns, is chased round the hills beside the runway).
    const bool haveLine = lowRunwayRing_ && glm::length(flat(runway->forward)) > kLevelDirection;
    if (haveLine) {
        rejoinLine_ = glm::normalize(flat(runway->forward));
        if (glm::dot(rejoinLine_, flat(p.position - ringSeen_)) < 0.0f) rejoinLine_ = -rejoinLine_;
    }
    // A slow big jet keeps to the end it is on when the ring is born, too: a gate that changes
    // ends as it crosses the runway's line is turned to and from over the hills beside it.
    fixedEnd_ = haveLine && metOne && ahead.size() == 1;
    rejoin_ = fixedEnd_ && (lightAirliner() || bigJet());
    if (rejoin_) {
        rejoinOut_ = std::clamp(std::max(p.position.y - ringSeen_.y, 0.0f) / std::tan(rad(kLowRingSlope)),
                                kRejoinFinalMin, kRejoinFinalMax);
    }
}

void RoutePilot::aim(const AircraftPose& p, const Motion& m, const std::vector<PilotView::Checkpoint>& ahead,
                     bool lookAgain, float dt) {
    const PilotView::Checkpoint& ring = ahead.front();
    const bool placedNext = ahead.size() > 1;
    nextLeg_ = placedNext ? glm::length(flat(ahead[1].centre - ring.centre)) : 0.0f;
    aim_ = aimPoint(p, ring, placedNext);
    const float distance = glm::length(flat(ring.centre - p.position));
    distanceToRing_ = distance;
    holdHeading_ = pilot::headingOf(flat(aim_ - p.position));
    // How fast the bearing of the aim drifts (rad/s), smoothed over a few frames.
    // An aim that slides (towards a corner's line) drifts with the aircraft; one that jumps (the
    // next ring) starts the drift afresh.
    if (haveBearing_ && dt > 0.0f && glm::length(aim_ - lastAim_) < kAimJump) {
        const float rate = rad(pilot::wrap180(holdHeading_ - lastBearing_)) / dt;
        bearingRate_ += (rate - bearingRate_) * std::clamp(dt / kBearingSmoothing, 0.0f, 1.0f);
    } else {
        bearingRate_ = 0.0f;
    }
    haveBearing_ = true;
    lastBearing_ = holdHeading_;
    lastAim_ = aim_;
    const float error = pilot::wrap180(holdHeading_ - m.track);
    aimError_ = error;
    turnRound_ =
        lightAirliner() && !placedNext && (climbOut_ || lowRunwayRing_) && std::abs(error) > kTurnRoundError;
    // The last moments before a ring: hold the line, it is too late to mend it and chasing the
    // ring's bearing at close range only swings the wings.
    const float timeToRing = distance / m.groundSpeed;
    // Along the line through the rings ahead, if the aircraft flies on it.
    followLine(p, ahead, lookAgain);
    const bool passing = !onLine_ && timeToRing < kPassingTime && std::abs(error) < kPassingError;
    passing_ = passing;
    extending_ = !onLine_ && !passing && !rejoin_ && insideTurn(p, ring.centre, error >= 0.0f ? 1.0f : -1.0f);
    if (trace && extending_ && !wasExtending_)
        Log::info(
            "autopilot route extends: ring ({:.0f},{:.0f},{:.0f}) {:.0f} m away, {:.0f} degrees off, at "
            "{:.0f} m/s, turn radius {:.0f} m (track {:.0f}, aim {:.0f})",
            ring.centre.x, ring.centre.y, ring.centre.z, distance, error, p.speed,
            m.groundSpeed * m.groundSpeed / (limits_.maxLoad * kGravity), m.track, holdHeading_);
    wasExtending_ = extending_;
    timeToRing_ = timeToRing;
    preTurn_ = !onLine_ && placedNext && timeToRing < kPreTurnTime &&
               std::abs(bearingRate_) < kSteadyBearing && std::abs(error) < kPreTurnError;
    if (placedNext) {
        nextBearing_ = pilot::headingOf(flat(ahead[1].centre - ring.centre));
        const glm::vec3 leg = ahead[1].centre - ring.centre;
        nextSlope_ = std::atan2(leg.y, std::max(glm::length(flat(leg)), 1.0f)) * pilot::kDeg;
    }
    wantTrack_ = extending_ ? m.track : holdHeading_;
    if (slowRejoin()) {
        // Too high for the way back to the runway ring: circle down first, on a circle beside the
        // final's start (on the aircraft's side of the line) that meets the line there heading in, so
        // that it is left on the line and the final is flown from its start.
        const glm::vec2 in = -rejoinLine_, right(in.y, -in.x);
        const glm::vec2 start = flat(ring.centre) + rejoinLine_ * rejoinOut_;
        const float above = p.position.y - ring.centre.y;
        // (The way as the final is joined from here.)
        const float way = glm::length(flat(aim_ - p.position)) + glm::length(flat(aim_ - ring.centre));
        const float fits = way * std::tan(rad(kLowRingSlope));
        const float across = glm::dot(flat(p.position) - start, right);  // m, > 0 right of the way in
        if (!circlingDown_) circleSide_ = across >= 0.0f ? 1.0f : -1.0f;
        circleHigh_ = above > fits + (circlingDown_ ? 0.0f : kCircleDownMargin);
        const float radius = kCircleRadii * m.groundSpeed * m.groundSpeed / (limits_.maxLoad * kGravity);
        // Once the height fits, on round the circle until on the line heading in.
        const bool out = std::abs(pilot::wrap180(m.track - pilot::headingOf(in))) < kCircleOutError &&
                         std::abs(across) < radius;
        circlingDown_ = circleHigh_ || (circlingDown_ && !out);
        if (circlingDown_) {
            extending_ = passing_ = preTurn_ = false;
            // Round the circle (turning right for circleSide_ +1): along its tangent, turned in
            // towards its centre when outside it (straight at it from two radii out), out when inside.
            const glm::vec2 centre = start + right * (circleSide_ * radius);
            const glm::vec2 fromCentre = flat(p.position) - centre;
            const float off = std::clamp((glm::length(fromCentre) - radius) / radius, -1.0f, 1.0f);
            wantTrack_ =
                pilot::wrap180(pilot::headingOf(fromCentre) + circleSide_ * (kCircleTurn + kCircleIn * off));
            holdHeading_ = wantTrack_;
            aim_ = glm::vec3(centre.x, ring.centre.y, centre.y);
        }
    } else {
        circlingDown_ = false;
    }
}

void RoutePilot::climbToRing(const AircraftPose& p, const Motion& m, const PilotView::Checkpoint& ring) {
    // Straight at the ring's height, arriving there a moment before it.
    holdHeight_ = ring.centre.y;
    // Towards a low ring's gate the way down is the way to the gate and the final from it.
    const float wayDown = aim_ == ring.centre
                              ? distanceToRing_
                              : glm::length(flat(aim_ - p.position)) + glm::length(flat(aim_ - ring.centre));
    // Back to the runway ring its height is reached kRejoinLevel short of it, so it is met level
    // rather than in a late dive that sinks on into the runway past it.
    const float timeToGo =
        std::max((wayDown - (rejoin_ ? kRejoinLevel : 0.0f)) / m.groundSpeed, kShortestClimbTime);
    const float climb = (holdHeight_ - p.position.y) / timeToGo;
    wantSlope_ = std::asin(std::clamp(climb / std::max(p.speed, kSlowest), -kSteepestSine, kSteepestSine)) *
                 pilot::kDeg;
    if (distanceToRing_ > kFloorDistance && p.position.y < floor_)
        wantSlope_ = std::max(wantSlope_, kFloorSlope);
    if (onLine_) wantSlope_ = lineSlope_;
    if (circlingDown_ && circleHigh_) wantSlope_ = -kCircleDownSlope;
}

float RoutePilot::cornerSpeed(const AircraftPose& p, const std::vector<PilotView::Checkpoint>& ahead) const {
    // Slow enough for the corner at this ring and the one after it.
    float planSpeed = kNoSpeedLimit;
    const PilotView::Checkpoint& ring = ahead.front();
    const float load = limits_.maxLoad * kGravity;
    const glm::vec3 toRing = ring.centre - p.position;
    const float toRingLength = glm::length(toRing);
    if (onLine_) {
        // Slow enough for the line's sharpest curve, on to the next ring.
        const float sharpest = std::max(line_.sharpest(), haveNextLine_ ? nextLine_.sharpest() : 0.0f);
        planSpeed = std::sqrt(kLineLoadShare * load / std::max(sharpest, kStraightest));
    } else if (toRingLength > 1.0f) {
        // The swing to the ring is a turn of radius toRing / (2 sin(swing / 2)); the corner after it
        // a turn within half the leg on.
        const float swing = std::acos(std::clamp(
            glm::dot(toRing / toRingLength, p.velocity / std::max(p.speed, kSlowest)), -1.0f, 1.0f));
        if (swing > kSmallestCorner && !passing_)
            planSpeed = std::min(planSpeed, std::sqrt(load * toRingLength / (2.0f * std::sin(0.5f * swing))));
        if (ahead.size() > 1) {
            const glm::vec3 leg = ahead[1].centre - ring.centre;
            const float legLength = glm::length(leg);
            const float corner = std::acos(
                std::clamp(glm::dot(toRing / toRingLength, leg / std::max(legLength, 1.0f)), -1.0f, 1.0f));
            if (corner > kSmallestCorner)
                planSpeed = std::min(
                    planSpeed,
                    std::sqrt(load * 0.5f * legLength / std::tan(0.5f * std::min(corner, kSharpestCorner))));
        }
    }
    return planSpeed;
}

void RoutePilot::cruise(const AircraftPose& p, const Motion& m, bool lookAgain) {
    // Nothing left to fly through; hold the last heading and height (at least the cruise height),
    // turning back towards the map's middle once out at its edge.
    onLine_ = false;
    holdHeight_ = std::max(holdHeight_, kCruiseHeight);
    const glm::vec2 at = flat(p.position);
    if (glm::length(at) > kCruiseTurnBack && glm::dot(at, m.v) > 0.0f) holdHeading_ = pilot::headingOf(-at);
    wantTrack_ = holdHeading_;
    wantSlope_ =
        std::asin(std::clamp(kCruiseHeightGain * (holdHeight_ - p.position.y) / std::max(p.speed, kSlowest),
                             -kCruiseSine, kCruiseSine)) *
        pilot::kDeg;
    aim_ = p.position + glm::vec3(m.v.x, 0.0f, m.v.y);
    if (lookAgain)
        terrainSlope_ = terrainSlope(p, p.position + glm::vec3(0.0f, kCruiseLookUp, 0.0f), kFarAway);
}

void RoutePilot::limitSlope(const AircraftPose& p, const Motion& m, bool toRing) {
    // The same plan in height: just before a ring start on the slope to the next one.
    if (preTurn_) {
        const float left = std::max(timeToRing_, kShortestPreTurn);
        const float early =
            2.0f * kPreTurnDrift / (left * left) * kSlopeResponse / std::max(p.speed, kSlowest) * pilot::kDeg;
        wantSlope_ = std::clamp(nextSlope_, wantSlope_ - early, wantSlope_ + early);
    }
    // The wing lifts halfway between the aircraft's up and the sky, so a banked turn holds the height
    // by itself, and a push for a steeper descent only takes the pull off the turn (the hold puts
    // the up-and-down part first): a turn-round that descends as it goes takes seconds longer. Far
    // from the ring, with the height to lose fitting the rest of the way, hold the path's slope
    // through a hard turn (a climb is still stopped) and come down once round.
    if (toRing && !onLine_ && !circlingDown_ && timeToRing_ > kTurnHoldTime &&
        std::abs(pilot::wrap180(wantTrack_ - m.track)) > kTurnHoldError &&
        p.position.y - holdHeight_ < distanceToRing_ * std::tan(rad(kTurnHoldDive * limits_.diveAngle)))
        wantSlope_ = std::max(wantSlope_, std::min(m.slope, 0.0f));
    wantSlope_ = std::clamp(wantSlope_, -limits_.diveAngle, climbAngle_);
    if (terrainSlope_ > wantSlope_)
        wantSlope_ = std::min(terrainSlope_, limits_.climbAngle + kTerrainClimbMargin);
}

RoutePilot::Bend RoutePilot::turnAndClimb(const AircraftPose& p, const Motion& m, bool toRing, float dt) {
    // Bends across the path (m/s^2), the climb first (it keeps the aircraft off the hills), the turn
    // within what the load limit leaves.
    const float maxBend = limits_.maxLoad * kGravity;
    const float slopeError = rad(wantSlope_ - m.slope);
    slopeTrim_ =
        std::clamp(slopeTrim_ + kSlopeTrimGain * slopeError * p.speed * dt, -kSlopeTrimMax, kSlopeTrimMax);
    const float up =
        std::clamp(p.speed * slopeError / kSlopeResponse + slopeTrim_, -kHardestPush * kGravity, maxBend);
    const float sideRoom = std::sqrt(std::max(maxBend * maxBend - up * up, 0.0f));
    // Towards a ring ahead the track is steered by how fast the ring's bearing drifts (a bearing
    // that stands still is a collision course: the ring will be met), plus a little of the
    // bearing itself; a ring far round is first turned to.
    const float trackError = rad(pilot::wrap180(wantTrack_ - m.track));
    float side = m.groundSpeed * trackError / kTrackResponse;
    // (Not towards a point on the final back to the runway ring: it slides along with the aircraft, so
    // its bearing stands still whether the aircraft closes in on the line or not.)
    if (haveBearing_ && !extending_ && !(slowRejoin() && aim_ != ringSeen_) &&
        std::abs(trackError) < rad(kNavigationError))
        side = m.groundSpeed * (kNavigationGain * bearingRate_ + trackError / kNavigationBearingTime);
    // At close range the bearing swings wildly for the smallest miss: hold the line through the ring.
    if (passing_ && toRing) side = 0.0f;
    // Plan for the ring after next: in the last moments before a ring that will be met, start the
    // turn for the next one, no harder than drifts the aircraft a few metres off the ring's centre.
    if (preTurn_) {
        const float left = std::max(timeToRing_, kShortestPreTurn);
        const float early = std::clamp(2.0f * kPreTurnDrift / (left * left), 0.0f, sideRoom);
        const float nextError = rad(pilot::wrap180(nextBearing_ - m.track));
        side = std::clamp(side + m.groundSpeed * nextError / kTrackResponse, side - early, side + early);
    }
    if (onLine_ && toRing) side = lineSide_;
    side = std::clamp(side, -sideRoom, sideRoom);
    return {side, up};
}

PilotCommand RoutePilot::steer(const AircraftPose& p, const Motion& m, const Bend& bend, AttitudeHold& hold,
                               float dt) {
    const glm::vec3 along = p.velocity / std::max(p.speed, kSlowest);
    glm::vec3 right = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), along);
    right = glm::length(right) > kVerticalFlight ? glm::normalize(right) : p.right;
    const glm::vec3 lift = glm::cross(along, right);
    // At the lever as last set; the flaps add a third.
    hold.setWingLift((throttle_ > kHalfThrottle ? kLiftAtPower : kLiftAtHalf) *
                     (slowJet_ && flapsSet_ ? kFlapsLift : 1.0f));
    const float maxBank = strongLight_ && wantSlope_ < m.slope - kStrongDiveError
                              ? std::min(limits_.maxBank, kStrongDiveBank)
                              : limits_.maxBank;
    const AttitudeHold::Yoke yoke = hold.steerFor(bend.side * right + bend.up * lift, p, maxBank, dt);
    bendSide_ = bend.side;
    bendUp_ = bend.up;
    bankWanted_ = hold.bankWanted();
    pullAuthority_ = hold.pullAuthority();
    wingAngle_ = hold.wingAngle();
    wingAngleWanted_ = hold.wingAngleWanted();

    PilotCommand c;
    c.roll = yoke.roll;
    c.pitch = yoke.pitch;
    return c;
}

void RoutePilot::setPower(const AircraftPose& p, float planSpeed, PilotCommand& c) {
    // Straight after lift-off (a ring low over the runway) the flaps stay down until the aircraft
    // has height and speed.
    flapsDown_ =
        flapsDown_ && p.position.y < floor_ - kFlapsUpUnder && p.speed < kFlapsUpSpeed * liftOffSpeed_;
    c.flapsDown = flapsDown_;
    c.gearDown = false;
    // Full power unless a corner ahead wants the aircraft slower; never slow near the stall.
    planSpeed_ = std::max(planSpeed, kSlowestPlan * liftOffSpeed_);
    // The engine winds down at once but takes half a minute to wind up again: throttle back only
    // when far too fast for what is ahead.
    // On the line through a chain of rings the corners keep coming: hold the speed near the plan
    // (at the slow throttle the engine settles a little over it).
    const float slowAbove = onLine_ ? kLineSlowAbove : kSlowAbove,
                fullBelow = onLine_ ? kLineFullBelow : kFullBelow;
    if (p.speed > slowAbove * planSpeed_) slowing_ = true;
    if (p.speed < fullBelow * planSpeed_ || p.speed < kFullNearStall * liftOffSpeed_) slowing_ = false;
    c.throttle = slowing_ ? (fighter_ ? kFighterSlowThrottle : kSlowThrottle) : 1.0f;
    // Held down for a landing ahead: a big jet at the slow throttle still speeds up, so the lever goes
    // to the lower band (the hold is told the wing's share) until the aircraft is down to the limit.
    if (speedCap_ > 0.0f) {
        if (p.speed > speedCap_) cappedSlow_ = true;
        if (p.speed < kCapFullBelow * speedCap_ || p.speed < kFullNearStall * liftOffSpeed_)
            cappedSlow_ = false;
        if (cappedSlow_)
            c.throttle = kCappedThrottle;
        else if (p.speed > kCapSlowAbove * speedCap_)
            c.throttle = std::min(c.throttle, kSlowThrottle);
    }
    if (strongLight_ && p.speed > kStrongSpeed) c.throttle = std::min(c.throttle, kSlowThrottle);
    if (slowJet_) {
        c.flapsDown = true;
        c.gearDown = true;
        // The lever for the speed, more for a climb; full when near the stall.
        c.throttle = p.speed < kSlowJetFullBelow * liftOffSpeed_
                         ? 1.0f
                         : std::clamp(kSlowJetLever + kSlowJetLeverPerSpeed * (kSlowJetSpeed - p.speed) +
                                          kSlowJetLeverPerClimb * std::max(wantSlope_, 0.0f),
                                      kSlowThrottle, 1.0f);
        // Far over the height wanted and still climbing (a climb to a ring overshot): the flaps come up and
        // the lever back, as with the flaps down the wing lifts more than the weight at any lever over half,
        // and in a bank the push barely lowers the nose.
        const float slope =
            std::asin(std::clamp(p.velocity.y / std::max(p.speed, kSlowest), -1.0f, 1.0f)) * pilot::kDeg;
        if (p.position.y - holdHeight_ > kSlowJetOverHeight &&
            slope > std::max(wantSlope_, 0.0f) + kSlowJetOverSlope) {
            c.flapsDown = false;
            c.throttle = kSlowThrottle;
        }
        // Wanting down and not sinking as it wants (in a bank the flaps' lift holds it up): flaps up.
        if (wantSlope_ < -kSlowJetSinkSlope && slope > wantSlope_ + kSlowJetSinkSlope) c.flapsDown = false;
    }
    flapsSet_ = c.flapsDown;
    throttle_ = c.throttle;
}

PilotCommand RoutePilot::fly(const AircraftPose& p, const std::optional<glm::vec3>& checkpoint,
                             AttitudeHold& hold, float dt) {
    const Motion m = observe(p, hold, dt);

    // The pilot glances at the ground ahead a few times a second.
    lookTimer_ -= dt;
    const bool lookAgain = lookTimer_ <= 0.0f;
    if (lookAgain) lookTimer_ = kLookInterval;
    const auto ahead = PilotView::checkpointsAhead(kRingsAhead);
    if (trace) noteRing(p, ahead.empty() ? nullptr : &ahead.front());
    if (!ahead.empty() && ahead.front().centre != ringSeen_) meetRing(p, ahead);
    // Slow between random rings (only the next is known), once the chain has left the runway.
    const bool bigJet = this->bigJet();
    randomChain_ = randomChain_ || (bigJet && ahead.size() == 1 && ringClearance_ >= kLowRing);
    slowJet_ = bigJet && randomChain_ && ahead.size() == 1;
    if (!ahead.empty()) heightGap_ = ahead.front().centre.y - p.position.y;

    float planSpeed = kNoSpeedLimit;  // m/s, the fastest the next corners allow
    if (checkpoint && !ahead.empty()) {
        aim(p, m, ahead, lookAgain, dt);
        climbToRing(p, m, ahead.front());
        planSpeed = cornerSpeed(p, ahead);
        if (lookAgain) {
            // A low ring (over a runway) is flown at its own height: the ground past it is for the
            // climb away after it.
            const bool lowRingClose = ringClearance_ < kLowRing && !extending_ &&
                                      timeToRing_ < kLowRingLookTime &&
                                      std::abs(aimError_) < kLowRingLookError;
            const float beyond = lowRingClose ? distanceToRing_ + kLowRingLookPast : kFarAway;
            terrainSlope_ = terrainSlope(p, ahead.front().centre, beyond);
        }
    } else {
        cruise(p, m, lookAgain);
    }
    limitSlope(p, m, checkpoint.has_value());
    PilotCommand c = steer(p, m, turnAndClimb(p, m, checkpoint.has_value(), dt), hold, dt);
    setPower(p, planSpeed, c);
    return c;
}

void RoutePilot::noteRing(const AircraftPose& p, const PilotView::Checkpoint* ring) {
    if (!ring || ring->centre != closestRing_) {
        if (closestRing_.y > -1e8f)
            Log::info(
                "autopilot route left ring ({:.0f},{:.0f},{:.0f}): closest {:.1f} m, {:.1f} m across, {:.1f} "
                "m "
                "up, at {:.0f} m/s",
                closestRing_.x, closestRing_.y, closestRing_.z, closest_, closestAcross_, closestUp_,
                closestSpeed_);
        closestRing_ = ring ? ring->centre : glm::vec3(-1e9f);
        closest_ = 1e9f;
    }
    if (!ring) return;
    const glm::vec3 d = p.position - ring->centre;
    const bool ahead = glm::dot(-d, p.velocity) > 0.0f;
    if (ringAhead_ && !ahead && glm::length(d) < kMissRange)
        Log::info(
            "autopilot route missed ring ({:.0f},{:.0f},{:.0f}) by {:.1f} m ({:.1f} m up) at {:.0f} m/s",
            ring->centre.x, ring->centre.y, ring->centre.z, glm::length(d), d.y, p.speed);
    ringAhead_ = ahead;
    if (glm::length(d) < closest_) {
        closest_ = glm::length(d);
        const glm::vec3 f = glm::normalize(glm::vec3(ring->facing.x, 0.0f, ring->facing.z));
        closestAcross_ = glm::dot(d, glm::vec3(f.z, 0.0f, -f.x));
        closestUp_ = d.y;
        closestSpeed_ = p.speed;
    }
}

std::string RoutePilot::traceText() const {
    return fmt::format(
        "route track->{:.0f} slope->{:.1f} terrain={:.1f} extend={} plan={:.0f} slow={} "
        "aim=({:.0f},{:.0f},{:.0f}) maxLoad={:.1f} bend=({:.1f},{:.1f}) bank->{:.0f} pullAuth={:.2f} "
        "aoa={:.1f}->{:.1f} line={} t={:.2f} across={:.1f} up={:.1f} askew={:.1f} side={:.1f}",
        wantTrack_, wantSlope_, terrainSlope_, extending_, planSpeed_, slowing_, aim_.x, aim_.y, aim_.z,
        limits_.maxLoad, bendSide_, bendUp_, bankWanted_, pullAuthority_, wingAngle_, wingAngleWanted_,
        onLine_, lineT_, lineAcross_, lineUp_, lineAskew_, lineSide_);
}
