#pragma once
// One flight of the test profile: a fresh world with physics, the test runway, the test pilot and the
// aircraft from its template "Planes/" + name, flown in simulated time at the game's 45 frames per
// second until the pilot is done, the aircraft is lost or the time limit passes. The aircraft
// templates must be registered (registerAircraftTemplates).
#include <string>

#include "app/envelope/EnvelopeResult.h"
#include "app/envelope/HandlingResult.h"
#include "app/envelope/TestPilot.h"

class FlightTest {
  public:
    static constexpr float kFrameTime = 1.0f / 45.0f;  // s, the game's frame rate
    static constexpr float kRunwayLength = 100000.0f;  // m

    static EnvelopeResult fly(const std::string& aircraft, TestPilot::Settings settings = {});
    // The handling profile: up to the level flight as above, then the pitch and the roll nudge.
    static HandlingResult flyHandling(const std::string& aircraft, TestPilot::Settings settings = {});

  private:
    // Flies the profile the settings ask for; the pilot's results are read before the world goes.
    static void run(const std::string& aircraft, TestPilot::Settings settings, EnvelopeResult& envelope,
                    HandlingResult& handling);
};
