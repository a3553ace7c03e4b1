#pragma once
// What one flight of the test profile measured. Units: m, m/s, deg/s. A value the flight never
// reached (it crashed before) stays 0.
#include <string>

#include <nlohmann/json.hpp>

struct EnvelopeResult {
    std::string name;
    // "landed" (stopped on the runway, undamaged), "crashed: <death reason>", "off-runway",
    // or "timeout: <phase>".
    std::string outcome;
    float liftoffSpeed = 0.0f;    // m/s when the aircraft left the ground
    float takeoffRoll = 0.0f;     // m from brake release to lift-off
    float climbRate = 0.0f;       // m/s, best 3 s average on the climb to cruise height
    float topSpeed = 0.0f;        // m/s, level at cruise height, full throttle, clean
    float rollRate = 0.0f;        // deg/s, peak under full roll input at cruise
    float approachSpeed = 0.0f;   // m/s, mean over the last 20 s before touch-down
    float touchdownSpeed = 0.0f;  // m/s at the first wheel contact
    float touchdownSink = 0.0f;   // m/s, vertical speed at the first wheel contact
    float landingRoll = 0.0f;     // m from touch-down to standstill
    float stopDistance = 0.0f;    // m, full brakes from the brake-test speed to standstill
    float flightSeconds = 0.0f;   // simulated seconds of the whole profile

    bool landed() const { return outcome == "landed"; }
    nlohmann::ordered_json toJson() const;
};
