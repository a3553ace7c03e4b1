#pragma once
// Where the aircraft flies against the glide path of the runway it is lined up with, as the landing
// coach works it out every frame for the flight display's glide-path cue. Main thread only.
#include <string>

struct ApproachGuide {
    static constexpr float kGlidePath = 3.0f;  // degrees, the path the approach lights show

    bool active = false;     // lined up with a runway, on a final
    std::string runway;      // the runway end
    float pathAngle = 0.0f;  // degrees of the aircraft above the aim point, seen from it
    float above = 0.0f;      // degrees above the glide path (negative: below it)
    float right = 0.0f;      // m right of the extended centre line (negative: left)
    float distance = 0.0f;   // m over the ground to the aim point

    // The guide of the aircraft being flown.
    static ApproachGuide& current();
    static void resetForTests();
};
