#pragma once
// What the handling profile measured: for a full pitch nudge and a full roll nudge in level flight,
// the largest body rates and how long after the yoke was let go the aircraft took to settle. Units:
// deg/s and s.
#include <string>

#include <nlohmann/json.hpp>

struct HandlingResult {
    struct Nudge {
        float peakPitchRate = 0.0f;  // deg/s, largest |pitch rate| from the nudge's start on
        float peakRollRate = 0.0f;   // deg/s, largest |roll rate| from the nudge's start on
        // s from the release until both rates stayed below the settled rate; the watch's length
        // when they never did (then `settled` is false).
        float settleSeconds = 0.0f;
        bool settled = false;
        float lastFastTime = 0.0f;  // s after the release of the last frame above the settled rate
    };

    std::string name;
    // "settled" when the two nudges were flown, else how the flight ended ("crashed: ...",
    // "timeout: <phase>").
    std::string outcome;
    float cruiseSpeed = 0.0f;  // m/s when the first nudge began
    Nudge pitch, roll;

    bool flown() const { return outcome == "settled"; }
    nlohmann::ordered_json toJson() const;
};
