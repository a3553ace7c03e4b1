// The landing's choice of direction: along the zone, as it wants the aircraft stopped, unless the
// circuit round to the zone's own end is much the longer way; then the other way, to turn round in it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "autopilot/LandingPilot.h"

namespace {

constexpr float kPi = 3.14159265f;

AircraftPose flying(float x, float z, float headingDegrees, float speed) {
    AircraftPose p;
    const float h = headingDegrees * kPi / 180.0f;
    p.position = {x, 150.0f, z};
    p.forward = {std::sin(h), 0.0f, std::cos(h)};
    p.velocity = p.forward * speed;
    p.right = {std::cos(h), 0.0f, -std::sin(h)};
    p.heading = headingDegrees;
    p.speed = speed;
    return p;
}

struct DirectionCase {
    const char* name;
    float x, z, heading;  // where the aircraft is, and its heading, when the landing begins
    bool reversed;
};

TEST(LandingPlan, LandsAlongTheZoneUnlessItsOwnEndIsMuchTheLongerWayRound) {
    // A zone 1000 m long on a runway pointing north, its centre at the origin.
    PilotView::FinishZone zone;
    zone.centre = {0.0f, 5.0f, 0.0f};
    zone.forward = {0.0f, 0.0f, 1.0f};
    zone.heading = 0.0f;
    zone.width = 30.0f;
    zone.length = 1000.0f;
    const DirectionCase cases[] = {
        {"straight in from the south", 0.0f, -8000.0f, 0.0f, false},
        {"from the south-east, heading north-west", 3000.0f, -7000.0f, -30.0f, false},
        // Abeam, both ends are about as far: the zone's own direction, no turn round on the ground.
        {"abeam to the east, heading west", 5000.0f, 0.0f, -90.0f, false},
        // Far beyond the zone's end, coming back towards it: the circuit to the south would add its
        // whole length twice.
        {"from the north, heading south", 0.0f, 9000.0f, 180.0f, true},
        {"from the north-east, heading south-west", 3000.0f, 8000.0f, -150.0f, true},
        // Still beyond the end and flying away from it: the turn back is flown either way.
        {"to the north, heading north", 500.0f, 7000.0f, 0.0f, true},
    };
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        LandingPilot landing;
        landing.begin(flying(c.x, c.z, c.heading, 60.0f), zone, 60.0f, 40.0f);
        EXPECT_EQ(landing.stage(), LandingPilot::Stage::Transit);
        const std::string trace = landing.traceText();
        EXPECT_EQ(trace.find("(reversed)") != std::string::npos, c.reversed) << trace;
    }
}

}  // namespace
