#pragma once
// A job position of the free-flight world: the aircraft flying into its trigger (on the same object)
// takes a contract here, or delivers one whose destination this is. Its tag tells the radar what it is:
// "JobRadarMarker" while it accepts the aircraft, "InactiveJobRadarMarker" during a contract to
// another position. The tag follows the mode once a second; a position entered in between still
// reaches the game manager, which ignores any position but the destination.
//
// Jobs exist only in free flight, try and contracts: in missions and training the object removes
// itself when it is created.
#include "session/JobPosition.h"

class JobPositionScript : public JobPosition {
  public:
    using Job = ::Job;

    // Turns the tag active or inactive for the current mode and contract.
    void refresh();

    static constexpr const char* kActiveTag = "JobRadarMarker";
    static constexpr const char* kInactiveTag = "InactiveJobRadarMarker";

  protected:
    void awake() override;
    void start() override;
    void onTriggerEnter(Collider* other) override;
};
