#pragma once
// Plays a level from the command line the way the menus will: --mission N, --lesson GROUP:N, --free
// (with --aircraft), --try AIRCRAFT set the mode, the level and the selected aircraft in GameManager
// before the game scene loads. Afterwards it tells when the play has ended and what the run report
// says about it.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class SessionLauncher {
  public:
    struct Request {
        std::optional<int> mission;  // 1-based, as the player sees them
        std::string lesson;          // "GROUP:N", N 1-based ("LANDING:4")
        bool freeFlight = false;
        std::string tryAircraft;
        std::string aircraft;  // free flight's aircraft; empty: the selected one
    };

    // Whether the request asks to play anything.
    static bool wanted(const Request& request);
    // Sets the mode, level and aircraft. False with a message naming what is wrong (an unknown
    // aircraft, group or lesson number, or an aircraft with --mission or --lesson).
    static bool apply(const Request& request, std::string& error);

    // "win" or "death" once the play has ended; none while it goes on.
    static std::optional<std::string> outcome();
    // mode, level, aircraft, deathReason, stars, levelTime, checkpoints ("passed/total"), and outside
    // missions and training contracts (started, completed, earned: dollars paid).
    static nlohmann::json report();
};
