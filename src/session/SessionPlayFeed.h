#pragma once
// The session's answer to what the flight display and the aircraft's sounds ask about the play
// (`PlayFeed`): the rows by game mode, the mission's name, the checkpoints, the contract, the clock
// and whether the play is over, all read from `GameManager` and the world's `DayTimeModel`.
#include "flight/PlayFeed.h"

class SessionPlayFeed : public PlayFeed {
  public:
    Rows rows() override;
    std::optional<std::string> missionName() override;
    std::string checkPointInfo() override;
    std::string jobDestination() override;
    glm::vec3 jobDestinationPosition() override;
    std::string timeString() override;
    bool playFinished() override;
    bool landingLesson() override;

    // The one feed.
    static SessionPlayFeed& instance();
    // Installs the session's feed and returns it.
    static SessionPlayFeed& install();
};
