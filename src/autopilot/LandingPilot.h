#pragma once
// The landing: from the end of the route to a stop in the level's finish zone, pointing along it.
//
// The pilot's checklist, one stage after the other:
//   Transit    fast and high enough over the hills to the approach gate, a point on the extended
//              centre line `finalLength` before the aim point; when the runway lies ahead or abeam,
//              first to a point two turn radii beside the gate, from which a turn joins the line
//   Final      gear and flaps down, approach speed, hold the centre line by the ground track (so a
//              crosswind is crabbed out) and a glide path of about 3 degrees to the aim point
//   Flare      close over the runway: ease the sink to a firm touch-down
//   Rollout    idle, brakes held, the nose wheel and rudder keep the centre line
//   Creep      stopped short of the zone: roll into it on the wheels and brake again
//   Turnabout  landed the other way (much the shorter way in): turn round on the wheels in the zone
//   Stopped    brakes held inside the zone, pointing along it
//   GoAround   an unstable approach: full power, climb out along the runway, then a new approach
#include <span>
#include <string>

#include "autopilot/AircraftPose.h"
#include "autopilot/PilotCommand.h"
#include "autopilot/PilotView.h"

class LandingPilot {
  public:
    enum class Stage { Transit, Final, Flare, Rollout, Creep, Turnabout, Stopped, GoAround };

    // The glide path (degrees) of every final; `glideSlope` starts at it, and the test of whether
    // rings hang on a final (`onFinal`, which has no pilot) uses it.
    static constexpr float kGlideSlope = 3.0f;
    float glideSlope = kGlideSlope;  // degrees
    float approachFactor = 1.1f;     // approach speed as a multiple of the lift-off speed (or the
                                     // least the lever's upper band gives with flaps down)
    float transitFactor = 2.2f;      // fastest transit speed as a multiple of the lift-off speed
    float slowDown = 0.35f;          // m/s^2 planned deceleration from the transit to the approach speed
    float terrainClearance = 80.0f;  // m over the highest ground on the way ahead

    // `liftOffSpeed` m/s as measured on the take-off; the route's cruise speed is not used (the
    // transit flies faster and slows down on its own plan). `ringsOnFinal`: rings are still to be flown
    // through on the final (see onFinal), so the landing is along the zone.
    void begin(const AircraftPose& pose, const PilotView::FinishZone& zone, float cruiseSpeed,
               float liftOffSpeed, bool ringsOnFinal = false);
    PilotCommand fly(const AircraftPose& pose, float dt);
    // True when every one of `rings` (the level's last) hangs on the final into `zone`, along it: on
    // the centre line and the 3-degree glide path, 600 m to 2.5 km out; the landing then flies through
    // them on its way down.
    static bool onFinal(const PilotView::FinishZone& zone, std::span<const PilotView::Checkpoint> rings);
    // The most the route may fly (m/s; 0: no limit) while `rings` are left before the landing in `zone`,
    // when the last ring the route flies lies on the final's extension, its line and glide path (the landing
    // then goes straight on, with no transit to slow down on): the speed from which the landing can still
    // slow to the approach speed from that ring to the aim point. It binds once the route left to that ring
    // is as short as the lower band needs to shed the excess, and holds from then on.
    float leadInSpeed(const AircraftPose& pose, const PilotView::FinishZone& zone,
                      const std::vector<PilotView::Checkpoint>& rings, float liftOffSpeed);

    Stage stage() const { return stage_; }
    // One line of the landing's state for the pilot's trace.
    std::string traceText() const;

  private:
    // Where the aircraft is in the runway's frame: `along` m past the aim point, `across` m right of
    // the centre line.
    struct Place {
        float along = 0.0f, across = 0.0f;
    };
    Place place(const glm::vec3& at) const;
    glm::vec3 pointAt(float along, float across, float height) const;
    void planApproach(const AircraftPose& pose);
    // The runway's frame for a landing along the zone (`reversed` false) or the other way.
    void setDirection(bool reversed);
    void findRunway();
    void aimAtRunwayAimPoint();
    // m of flight from here to the aim point by the approach `planApproach` would plan, turns included.
    float approachLength(const AircraftPose& pose);
    // Radius (m) of a level turn at `speed` m/s and `bank` degrees, as learned.
    float radiusAt(float speed, float bank) const;
    void updateTurnRadius(const AircraftPose& pose);
    float safeHeight(const AircraftPose& pose, const glm::vec3& target, float dt);
    // m (world): the least height over what stands under the rest of the line (0 when nothing does).
    float shortFinalFloor(float dt);

    PilotCommand transit(const AircraftPose& pose, float dt);
    PilotCommand final(const AircraftPose& pose, float dt);
    PilotCommand flare(const AircraftPose& pose, float dt);
    PilotCommand rollout(const AircraftPose& pose);
    PilotCommand creep(const AircraftPose& pose);
    PilotCommand turnabout(const AircraftPose& pose);
    PilotCommand goAround(const AircraftPose& pose, float dt);

    // Flaps down as an air brake while far too fast for the approach.
    bool airBrake(const AircraftPose& pose);
    // Most bank (degrees) of the transit's turns at the present speed.
    float transitBank(const AircraftPose& pose) const;
    // Bank that turns the ground track to `course` (degrees), at most `maxBank`.
    static float bankForTrack(float course, const AircraftPose& pose, float maxBank);
    // Course that joins the centre line from any side and then holds it, and the bank that flies it,
    // by the ground track (a crosswind's drift shows in the track and is crabbed out).
    float centreLineCourse() const;
    float centreLineBank(const AircraftPose& pose, float maxBank) const;
    float interceptFor(float across) const;  // degrees towards the line from the offset (m)
    // Rudder button (-1, 0, 1) that helps a sluggish aircraft round a turn to `course` of more than
    // `from` degrees.
    int footForTurn(float course, const AircraftPose& pose, float from = 15.0f);
    // Rudder button that keeps a sluggish aircraft's nose on the centre line's course, on the line.
    int footOnLine(const AircraftPose& pose);
    // Rudder button that turns the nose to `course` (degrees, with the wind's crab) without swinging
    // it past: pressed by where the nose will be kFootLead seconds on at its yaw rate.
    int noseToward(float course) const;
    // Throttle towards `speed` m/s, never under `floor`; an integrated trim takes the steady part.
    float throttleFor(float speed, const AircraftPose& pose, float dt, float floor = 0.52f,
                      float ceiling = 1.0f);
    void setStage(Stage s, const AircraftPose& pose);
    float rollNeeded(const AircraftPose& pose) const;  // m of runway to stop from the present speed
    float flareFloat() const;  // m the flare carries the wheels on past the glide path's end
    // The landing's inner loops: yoke for a bank and a pitch (degrees), damped by their rates, and
    // the pitch for a climb rate (m/s, < 0 sinks).
    void observe(const AircraftPose& pose, float dt);
    float rollFor(float bank, const AircraftPose& pose) const;
    float pitchFor(float pitch, const AircraftPose& pose) const;
    float pitchForClimb(float climbRate, const AircraftPose& pose, float dt);

    PilotView::FinishZone zone_;
    Stage stage_ = Stage::Transit;
    float liftOffSpeed_ = 30.0f;
    float approachSpeed_ = 0.0f, transitSpeed_ = 0.0f;
    float turnRadius_ = 0.0f;      // m at the approach speed and the approach's bank
    float downwindRadius_ = 0.0f;  // m, of the turn from beside the gate onto the final
    float finalLength_ = 0.0f;     // m from the gate to the aim point
    float elevation_ = 0.0f;       // m, the runway's surface
    float runwayHeading_ = 0.0f;
    glm::vec3 aim_{0.0f};  // the aim point on the centre line
    glm::vec3 runwayForward_{0.0f, 0.0f, 1.0f};
    float zoneStart_ = 0.0f, zoneEnd_ = 0.0f;          // m along from the aim point
    bool haveRunway_ = false;                          // a runway under the zone, along it
    float runwayThreshold_ = 0.0f, runwayEnd_ = 0.0f;  // m along from the aim point
    float sinceRunwayLook_ = 0.0f;                     // s
    bool aimAtRunway_ = true;  // the aim point moves to the runway's own once the runway is seen
    glm::vec3 lastPosition_{0.0f};
    bool reversed_ = false;      // landing against the zone's direction, to turn round in it
    int turnaboutSide_ = 1;      // +1 turns right on the ground
    bool viaDownwind_ = false;   // joining from ahead or abeam: first to the point beside the gate
    int downwindSide_ = 1;       // +1 right of the centre line (looking down the runway), -1 left
    bool stabilised_ = false;    // on the final's line: flaps down, low power
    bool extending_ = false;     // flying straight on, away from a target inside the turning circle
    float extendCircle_ = 0.0f;  // m, that circle's radius
    float extendedFor_ = 0.0f;   // s of the present run out
    float throttleTrim_ = 0.7f;
    float stageTime_ = 0.0f;  // s in the current stage
    float goAroundHeight_ = 0.0f;
    int goArounds_ = 0;
    int handoffs_ = 0;  // stage changes in this frame's fly()
    float pitchRate_ = 0.0f, bankRate_ = 0.0f, lastPitch_ = 0.0f, lastBank_ = 0.0f;  // deg, deg/s
    bool haveLast_ = false;
    float pitchTrim_ = 2.0f;                         // degrees
    float lastTrack_ = 0.0f;                         // degrees
    float lastHeading_ = 0.0f, headingRate_ = 0.0f;  // degrees, degrees/s
    bool haveHeading_ = false;
    float crab_ = 0.0f;                         // degrees of the nose right of the track, smoothed
    float lastSpeed_ = 0.0f;                    // m/s over the ground
    float lastAirspeed_ = 0.0f, accel_ = 0.0f;  // m/s, m/s^2 (smoothed over 2 s)
    float turnRate_ = 0.15f;                    // rad/s of track per tan(bank), learned in the turns
    bool slowing_ = false;                      // far too fast: the lever in the lower band
    bool airBraking_ = false;                   // far too fast for the approach: the flaps down as well
    bool leadIn_ = false;                       // the route's speed is held down for the landing ahead
    bool footInTurn_ = false;  // a rudder button held in a turn this frame (the turn is not learned then)
    float groundAhead_ = 0.0f, sinceGroundLook_ = 0.0f;  // m, s
    bool haveGroundLook_ = false;
    float obstacleFloor_ = 0.0f, sinceObstacleLook_ = 0.0f;  // m, s
    bool haveObstacleLook_ = false;
    // Last values for the trace.
    float wantHeight_ = 0.0f, wantCourse_ = 0.0f, wantSpeed_ = 0.0f;
    Place at_;
    float height_ = 0.0f;                          // m over the runway
    float flareHeight_ = 1.0f, flareSink_ = 1.0f;  // m, m/s at the flare's start
    float flarePitch_ = 0.0f;                      // degrees at the flare's start
    bool flareFromLowerBand_ = false;              // the final ended with the lever in the lower band
    float flareYoke_ = 0.0f;  // yoke pitch that held the nose on the final (smoothed over 2 s)
};
