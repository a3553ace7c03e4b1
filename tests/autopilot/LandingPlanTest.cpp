// The landing's choice of direction: along the zone, as it wants the aircraft stopped, unless the
// circuit round to the zone's own end is much the longer way; then the other way, to turn round in it.
// And the speed the route comes down to when its last ring leads straight onto the final.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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

// A zone 1000 m long on a runway pointing north, its centre at the origin.
PilotView::FinishZone northZone() {
    PilotView::FinishZone zone;
    zone.centre = {0.0f, 5.0f, 0.0f};
    zone.forward = {0.0f, 0.0f, 1.0f};
    zone.heading = 0.0f;
    zone.width = 30.0f;
    zone.length = 1000.0f;
    return zone;
}

struct DirectionCase {
    const char* name;
    float x, z, heading;  // where the aircraft is, and its heading, when the landing begins
    bool reversed;
};

TEST(LandingPlan, LandsAlongTheZoneUnlessItsOwnEndIsMuchTheLongerWayRound) {
    const PilotView::FinishZone zone = northZone();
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

struct LeadInCase {
    const char* name;
    std::vector<glm::vec3> rings;  // the rings left, in order
    float z, speed;                // where the aircraft is (on the line, 150 m up) and how fast
    bool capped;
};

TEST(LandingPlan, RingsOnTheFinalsExtensionHoldTheRouteDownToASpeedTheLandingCanShed) {
    const PilotView::FinishZone zone = northZone();
    // The aim point lies 80 m into the zone (z = -420); on the 3-degree path 3 km out the height is 162 m,
    // 1.5 km out 84 m.
    const glm::vec3 onExtension(0.0f, 162.0f, -3420.0f), onFinal(0.0f, 84.0f, -1920.0f);
    // From 3 km out the landing slows from sqrt(44^2 + 2 x 0.35 x 3000) = 63.5 m/s to its approach speed.
    const float cap = std::sqrt(44.0f * 44.0f + 2.0f * 0.35f * 3000.0f);
    const LeadInCase cases[] = {
        {"fast, 2 km before the last ring on the extension", {onExtension}, -5420.0f, 100.0f, true},
        {"a ring on the final after it is the landing's", {onExtension, onFinal}, -5420.0f, 100.0f, true},
        {"still far out: not yet", {onExtension}, -30000.0f, 100.0f, false},
        {"already slow enough", {onExtension}, -5420.0f, 60.0f, false},
        // A last ring well above the path or off the line has a transit after it, which slows down.
        {"the last ring 400 m above the path",
         {onExtension + glm::vec3(0.0f, 400.0f, 0.0f)},
         -5420.0f,
         100.0f,
         false},
        {"the last ring 500 m beside the line",
         {onExtension + glm::vec3(500.0f, 0.0f, 0.0f)},
         -5420.0f,
         100.0f,
         false},
        {"only rings on the final left", {onFinal}, -3420.0f, 100.0f, false},
    };
    for (const LeadInCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PilotView::Checkpoint> rings;
        for (const glm::vec3& r : c.rings) rings.push_back({r, glm::vec3(0.0f, 0.0f, 1.0f)});
        LandingPilot landing;
        const float got = landing.leadInSpeed(flying(0.0f, c.z, 0.0f, c.speed), zone, rings, 40.0f);
        if (c.capped)
            EXPECT_NEAR(got, cap, 0.5f);
        else
            EXPECT_EQ(got, 0.0f);
    }
}

}  // namespace
