#pragma once
// The route: through the level's checkpoints in order, at full power, on the shortest line that a
// careful pilot of this aircraft can fly; with none left, hold the last heading and height.
//
// Each frame, in stages (fly calls them in this order):
//   observe  the motion, and the limits of this aircraft's class for the moment (chooseLimits)
//   Aim      (meetRing, aim) the point to make for: a placed ring is met along its line (it faces the
//            next ring), so the aircraft leaves it already turning for the next; a ring inside the
//            turning circle is first flown away from (Extend) until a turn can reach it; with no ring
//            left, cruise
//   Climb    (climbToRing, limitSlope) the path's slope runs straight at the ring's height, within the
//            climb and dive angles, and never lower than the terrain ahead allows (the ground under
//            the path, looked at ahead of the aircraft as a player sees hills coming)
//   Turn     (turnAndClimb) the flight path's track swings to the aim, as tight as the aircraft's load
//            limit lets once the climb has its share
//   Steer    (steer) the bend of the path that Turn and Climb ask for goes to the attitude hold
//   Power    (setPower) full power unless the corners ahead want the aircraft slower (planned with
//            the aim: cornerSpeed)
// Degrees, metres, m/s, seconds.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "autopilot/AircraftPose.h"
#include "autopilot/PilotCommand.h"
#include "autopilot/PilotView.h"
#include "autopilot/RingLine.h"
#include "progress/PilotClass.h"

class AttitudeHold;

class RoutePilot {
  public:
    // What this aircraft may do now: its class's limits (from its file's [pilot] table), changed for
    // the moment (a quick nose, a turn round, slow between random rings) and near the stall.
    struct Limits {
        float maxBank = 84.0f;     // degrees
        float maxLoad = 2.5f;      // g of path bend across the velocity
        float climbAngle = 20.0f;  // degrees of flight path, at a good speed
        float diveAngle = 20.0f;   // degrees
        float clearance = 35.0f;   // m over the ground ahead
    };

    // Starts the route from the pose at the end of the take-off. `floor` is the height (m, world)
    // the route keeps while far from a ring; `liftOffSpeed` m/s as measured on the take-off;
    // `aircraft` how this type is flown.
    void begin(const AircraftPose& pose, float floor, float liftOffSpeed, const PilotClass& aircraft);
    // `checkpoint` is the next ring, if any (none: cruise).
    PilotCommand fly(const AircraftPose& pose, const std::optional<glm::vec3>& checkpoint, AttitudeHold& hold,
                     float dt);

    // The most (m/s) the route may fly, 0 for no limit: set while the rings left lead to a landing.
    void setSpeedCap(float speed) { speedCap_ = speed; }
    float heading() const { return holdHeading_; }
    float height() const { return holdHeight_; }
    const Limits& limits() const { return limits_; }
    // One line of the route's state for the pilot's trace; with `trace` set the route also logs how
    // close it came to each ring it leaves behind.
    std::string traceText() const;
    bool trace = false;

  private:
    // The aircraft's motion this frame.
    struct Motion {
        glm::vec2 v{0.0f};         // m/s, flat velocity
        float groundSpeed = 1.0f;  // m/s, flat, at least 1
        float track = 0.0f;        // degrees
        float slope = 0.0f;        // degrees of flight path
    };
    // The bend asked of the path, m/s^2 across the velocity: to the right and up.
    struct Bend {
        float side = 0.0f, up = 0.0f;
    };
    // The stages of a frame, in order.
    Motion observe(const AircraftPose& pose, const AttitudeHold& hold, float dt);  // and the limits
    void meetRing(const AircraftPose& pose, const std::vector<PilotView::Checkpoint>& ahead);  // a new one
    void aim(const AircraftPose& pose, const Motion& m, const std::vector<PilotView::Checkpoint>& ahead,
             bool lookAgain, float dt);
    void climbToRing(const AircraftPose& pose, const Motion& m, const PilotView::Checkpoint& ring);
    // The fastest (m/s) the corners at the next rings allow.
    float cornerSpeed(const AircraftPose& pose, const std::vector<PilotView::Checkpoint>& ahead) const;
    void cruise(const AircraftPose& pose, const Motion& m, bool lookAgain);
    // The slope wanted, within the limits and over the ground ahead.
    void limitSlope(const AircraftPose& pose, const Motion& m, bool toCheckpoint);
    Bend turnAndClimb(const AircraftPose& pose, const Motion& m, bool toCheckpoint, float dt);
    PilotCommand steer(const AircraftPose& pose, const Motion& m, const Bend& bend, AttitudeHold& hold,
                       float dt);
    // Flaps, gear and the lever.
    void setPower(const AircraftPose& pose, float planSpeed, PilotCommand& c);

    void chooseLimits(const AttitudeHold& hold, float speed);
    glm::vec3 aimPoint(const AircraftPose& pose, const PilotView::Checkpoint& ring, bool placedNext) const;
    // True while the ring lies inside the circle that the tightest turn towards it would fly.
    bool insideTurn(const AircraftPose& pose, const glm::vec3& ring, float turnSide) const;
    // The steepest slope (degrees) that keeps `clearance` over the ground ahead on the track, looked
    // at no further than `beyond` m.
    float terrainSlope(const AircraftPose& pose, const glm::vec3& ring, float beyond);
    // The smooth line through the rings ahead: where the aircraft meets ring `index` of `ahead`
    // coming from `from` (a height between its neighbours', within the ring) and the way through it.
    static RingLine::End ringEnd(const glm::vec3& from, bool fromRing,
                                 const std::vector<PilotView::Checkpoint>& ahead, size_t index);
    // Keeps the line to the next ring and, when the aircraft flies along it, the bend and slope
    // that follow it (onLine_).
    void followLine(const AircraftPose& pose, const std::vector<PilotView::Checkpoint>& ahead,
                    bool lookAgain);

    // The aircraft's class: every one but a light aircraft flies as an airliner of some kind; a light
    // airliner is an airliner with its engines strong or not; a big jet and a fighter not yet proven
    // (fighter_) fly slow between random rings.
    bool airlinerClass() const { return class_.kind != PilotClass::Kind::Light; }
    bool lightAirliner() const {
        return class_.kind == PilotClass::Kind::Airliner || class_.kind == PilotClass::Kind::StrongAirliner;
    }
    bool bigJet() const {
        return class_.kind == PilotClass::Kind::BigJet ||
               (class_.kind == PilotClass::Kind::Fighter && !fighter_);
    }

    // A big jet back to the runway ring on a random chain: it circles down first when high, and joins
    // the final by its track (rejoin_).
    bool slowRejoin() const { return rejoin_ && bigJet(); }

    float floor_ = 0.0f, liftOffSpeed_ = 30.0f;
    PilotClass class_;
    Limits limits_;
    float holdHeading_ = 0.0f, holdHeight_ = 0.0f;
    bool extending_ = false;  // flying away from a ring too close to turn to
    bool wasExtending_ = false;
    bool flapsDown_ = true;                         // still down from the take-off
    bool preTurn_ = false;                          // turning for the next ring already
    bool passing_ = false;                          // in the last moments before a ring
    float timeToRing_ = 0.0f, nextBearing_ = 0.0f;  // s; degrees, from the ring to the next
    float distanceToRing_ = 0.0f;                   // m, flat, to the next ring
    float aimError_ = 0.0f;                         // degrees, from the track to the aim
    float nextSlope_ = 0.0f;                        // degrees, from the ring to the next
    float nextLeg_ = 0.0f;                          // m, flat, from the ring to the next
    bool haveBearing_ = false;
    float lastBearing_ = 0.0f, bearingRate_ = 0.0f;  // degrees; rad/s
    glm::vec3 lastAim_{0.0f};
    float passingTrack_ = 0.0f;   // degrees, the track held through the last moments before a ring
    float slopeTrim_ = 0.0f;      // m/s^2, integrated part of the climb's bend
    float lookTimer_ = 0.0f;      // s to the next look at the ground ahead
    glm::vec3 ringSeen_{-1e9f};   // the ring whose height over its ground is known
    float ringClearance_ = 0.0f;  // m
    float planSpeed_ = 0.0f;      // m/s, the fastest the next corners allow
    bool fighter_ = false;        // a fighter whose nose has been seen to answer quickly (chooseLimits)
    bool strongLight_ = false;    // a light airliner with about twice its class's thrust for its weight
    float pullAverage_ = -1.0f;   // the hold's pull authority, averaged; < 0 before the first frame
    bool slowJet_ = false;        // a big jet between random rings: slow, flaps and gear down
    bool randomChain_ = false;    // a random ring at height has been met
    float heightGap_ = 0.0f;      // m, from the aircraft up to the next ring
    bool flapsSet_ = true;        // the flaps as last set
    float throttle_ = 1.0f;       // the lever as last set
    float speedCap_ = 0.0f;       // m/s, 0: none
    bool cappedSlow_ = false;     // in the lower band down to speedCap_
    bool slowing_ = false;        // throttle back until the aircraft is down to planSpeed_
    // The line through the rings.
    glm::vec3 lineRing_{-1e9f};  // the ring the line leads to
    RingLine::End ringEnd_;      // where and how the line meets that ring
    RingLine::End passedEnd_;    // the same for the ring passed before it
    bool havePassed_ = false;
    RingLine line_, nextLine_;  // to the ring, and on from it to the one after
    bool haveLine_ = false, haveNextLine_ = false;
    bool onLine_ = false;
    bool gentle_ = true;                        // the corner at the ring is gentle enough for the line
    float climbAngle_ = 20.0f;                  // degrees, the steepest climb at the present speed
    float lineSide_ = 0.0f, lineSlope_ = 0.0f;  // m/s^2 to the right; degrees
    float lineAcross_ = 0.0f, lineUp_ = 0.0f, lineAskew_ = 0.0f,
          lineT_ = 0.0f;  // m, m, degrees; for the trace
    // Last values for the trace.
    float wantTrack_ = 0.0f, wantSlope_ = 0.0f, terrainSlope_ = -90.0f;
    glm::vec3 aim_{0.0f};
    float bendSide_ = 0.0f, bendUp_ = 0.0f, bankWanted_ = 0.0f, pullAuthority_ = 0.0f;
    float wingAngle_ = 0.0f, wingAngleWanted_ = 0.0f;
    void noteRing(const AircraftPose& pose, const PilotView::Checkpoint* ring);
    glm::vec3 closestRing_{-1e9f};
    bool ringAhead_ = false;
    float closest_ = 1e9f, closestAcross_ = 0.0f, closestUp_ = 0.0f, closestSpeed_ = 0.0f;

    // The ring low over a runway just passed in the route, climbed away from (kClimbOutSlope).
    bool climbOut_ = false;
    glm::vec3 climbOutFrom_{0.0f};
    float climbOutClearance_ = 0.0f;  // m, that ring's height over its ground
    bool lowRunwayRing_ = false;      // the ring ahead hangs low over a runway
    bool turnRound_ = false;          // an airliner turning round to or from such a ring (kTurnRoundBank)
    // A ring low over a runway: the way out from it along the runway, to the end the aircraft was on
    // when the ring was born (the strip under it is flat ground).
    glm::vec2 rejoinLine_{1.0f, 0.0f};
    bool fixedEnd_ = false;  // born on a random chain: a slow big jet keeps to that end
    // Back to the runway ring on a random chain (a light airliner): the final along rejoinLine_ and
    // its length (m).
    bool rejoin_ = false;
    float rejoinOut_ = 0.0f;
    // Circling down to it first, turning to this side (+1 right), while too high for the way by the final.
    bool circlingDown_ = false;
    bool circleHigh_ = false;  // still too high (else: rounding the circle to head in along the final)
    float circleSide_ = 1.0f;
};
