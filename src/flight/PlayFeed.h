#pragma once
// What the flight display and the aircraft's sounds are told about the play in progress: which rows
// the cockpit panel shows, the goal and the clock, and whether the play is over. The game session
// installs its answer (flight never asks the session itself); without one the base answers as for a
// free flight with no clock, so an aircraft or a cockpit shown outside a play still works.
// Main thread only.
#include <optional>
#include <string>

#include <glm/glm.hpp>

class PlayFeed {
  public:
    // What the panel's second and third rows show.
    enum class Rows {
        Level,       // a mission or lesson: the level timer stands in for the clock; the checkpoints
        Job,         // a contract: the clock; the destination and its distance
        FreeFlight,  // the clock; "FLIGHT WORLD"
        TestDrive,   // the clock; "TEST DRIVE"
        Unchanged,   // neither row changes
    };

    virtual ~PlayFeed() = default;

    virtual Rows rows();
    // The mission's name for the information line, when the panel starts in a mission; none otherwise.
    virtual std::optional<std::string> missionName();
    // "passed/total" of the level's checkpoints.
    virtual std::string checkPointInfo();
    // The current contract's destination name and where it is (world metres).
    virtual std::string jobDestination();
    virtual glm::vec3 jobDestinationPosition();
    // The clock as "hh:mm" (free flight and contracts).
    virtual std::string timeString();
    // True once the play is won or lost.
    virtual bool playFinished();
    // True in a landing lesson (the glide-path cue shows there by default).
    virtual bool landingLesson();

    // The installed feed, or the base.
    static PlayFeed& current();
    // Not owned; nullptr puts the base back.
    static void install(PlayFeed* feed);
};
