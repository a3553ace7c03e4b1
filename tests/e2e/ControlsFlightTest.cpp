// Flying by touches only: an input script that taps and drags the flight display's controls (no
// writes to the control state) takes the Cessna 182 off from its try marker, climbs past 200 m and
// turns back; the run ends alive with the highest point in the report.
#include <gtest/gtest.h>

#include <filesystem>

#include "Run.h"

namespace {

std::string input(const std::string& name) {
    return "'" + (std::filesystem::path(AEROLARK_SOURCE_DIR) / "tests/e2e/inputs" / name).string() + "'";
}

TEST(ControlsFlight, TheCessnaTakesOffClimbsAndTurnsByTouchesOnly) {
    TempDir dir;
    const RunResult r = runGame("--try 'Cessna 182' --headless --duration 120 --input " +
                                input("cessna-takeoff-climb-turn.json") + " --data-dir " + dir.quoted() +
                                " --report -");
    ASSERT_EQ(r.exitCode, 0);
    const auto report = reportOf(r);
    ASSERT_TRUE(report.is_object()) << r.out;
    EXPECT_EQ(report["aircraft"], "Cessna 182");
    EXPECT_EQ(report["outcome"], "time-up-of-run");
    EXPECT_TRUE(report["deathReason"].is_null()) << report["deathReason"];
    ASSERT_TRUE(report["maxAltitude"].is_number());
    EXPECT_GT(report["maxAltitude"].get<double>(), 200.0);
}

TEST(ControlsFlight, WithoutTouchesTheCessnaStaysOnItsMarkerAndARunWithoutAircraftHasNoAltitude) {
    TempDir dir;
    auto report = reportOf(runGame("--try 'Cessna 182' --headless --duration 5 --data-dir " + dir.quoted() +
                                   " --report -"));
    ASSERT_TRUE(report["maxAltitude"].is_number());
    EXPECT_LT(report["maxAltitude"].get<double>(), 10.0) << "throttle idle: it never leaves the ground";
    report = reportOf(runGame("--scene Scenes/sandbox --headless --frames 5 --data-dir " + dir.quoted() + " --report -"));
    EXPECT_TRUE(report["maxAltitude"].is_null());
}

}  // namespace
