#pragma once
// A pilot that flies the player's aircraft only through the flight display's controls, as a person
// would (see PilotHands), reading only what a player sees (see PilotView).
//
// Phases: Takeoff (TakeoffPilot), Route through the level's checkpoints in order, random ones as they
// are born (RoutePilot), Landing in the level's finish zone once no checkpoint is left (LandingPilot),
// and Cruise (nothing left to do: hold the last heading and height).
//
// The player reaching for the controls while it flies (in the window, a demo to watch) hands them
// back: a touch on the screen, a key or a game controller. The pilot lifts its fingers and does
// nothing more for the rest of the run.
#include "autopilot/AttitudeHold.h"
#include "autopilot/LandingPilot.h"
#include "autopilot/PilotHands.h"
#include "autopilot/RoutePilot.h"
#include "autopilot/TakeoffPilot.h"
#include "platform/Component.h"

class Autopilot : public Component {
  public:
    enum class Phase { Takeoff, Route, Landing, Cruise };
    // Adds the pilot to the run on an object that survives scene loads; it waits for the player's
    // aircraft and the flight display to appear.
    static Autopilot* engage();

    float cruiseSpeedFactor = 1.35f;  // cruise speed as a multiple of the lift-off speed

    Phase phase() const { return phase_; }
    // Set AEROLARK_AUTOPILOT_TRACE=1 for a line of the pilot's state every game second (=0.1: every
    // tenth of one).
    bool trace = false;
    float tracePeriod = 1.0f;  // game s between the lines

  protected:
    void update() override;
    void onDestroy() override;

  private:
    void logState(const AircraftPose& pose, const PilotCommand& command);
    void handBack(InputSystem& input);

    Phase phase_ = Phase::Takeoff;
    bool started_ = false;
    bool handedBack_ = false;
    AttitudeHold hold_;
    PilotHands hands_;
    TakeoffPilot takeoff_;
    RoutePilot route_;
    LandingPilot landing_;
    float nextTrace_ = 0.0f;
};
