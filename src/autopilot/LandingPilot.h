#pragma once
// The landing: from the end of the route to a stop in the level's finish zone, pointing along it.
// This first cut only flies towards the zone at the route's height.
#include "autopilot/AircraftPose.h"
#include "autopilot/PilotCommand.h"
#include "autopilot/PilotView.h"

class AttitudeHold;

class LandingPilot {
  public:
    // `cruiseSpeed` m/s, `liftOffSpeed` m/s as measured on the take-off.
    void begin(const AircraftPose& pose, const PilotView::FinishZone& zone, float cruiseSpeed,
               float liftOffSpeed);
    PilotCommand fly(const AircraftPose& pose, AttitudeHold& hold, float dt);

  private:
    PilotView::FinishZone zone_;
    float cruiseSpeed_ = 0.0f, liftOffSpeed_ = 0.0f;
    float holdHeight_ = 0.0f;
};
