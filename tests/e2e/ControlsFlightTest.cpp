// Flying by touches only: an input script that taps and drags the flight display's controls (no
// writes to the control state) flies the Cessna 182 round a circuit from its try marker on Capital
// Island 13: take-off, climb past 200 m, two right turns of 180 degrees, the descent back onto the
// runway, touch-down, brakes; the run ends alive with the highest point in the report. The script's
// pixel positions are those of the default 1280 x 720 screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "Run.h"

namespace {

std::string input(const std::string& name) {
    return "'" + (std::filesystem::path(AEROLARK_SOURCE_DIR) / "tests/e2e/inputs" / name).string() + "'";
}

TEST(ControlsFlight, TheCessnaFliesACircuitAndLandsByTouchesOnly) {
    TempDir dir;
    // In still air: the script's timings are a calm day's (a try flight otherwise flies in the hour's
    // drawn wind).
    const RunResult r = runGame("--try 'Cessna 182' --headless --duration 280 --wind 0,0,0 --input " +
                                input("cessna-circuit.json") + " --data-dir " + dir.quoted() + " --report -");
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
    auto report = reportOf(
        runGame("--try 'Cessna 182' --headless --duration 5 --data-dir " + dir.quoted() + " --report -"));
    ASSERT_TRUE(report["maxAltitude"].is_number());
    EXPECT_LT(report["maxAltitude"].get<double>(), 10.0) << "throttle idle: it never leaves the ground";
    report = reportOf(
        runGame("--scene Scenes/sandbox --headless --frames 5 --data-dir " + dir.quoted() + " --report -"));
    EXPECT_TRUE(report["maxAltitude"].is_null());
}

}  // namespace

namespace {

// A plain `aerolark`, in its window or headless, opens the menu on its home page.
TEST(ControlsFlight, APlainRunOpensTheMenusHomePage) {
    TempDir dir;
    auto report = reportOf(runGame("--frames 5 --data-dir " + dir.quoted() + " --report -"));
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["scene"], "Scenes/menu");
    EXPECT_EQ(report["page"], "Home");
    report = reportOf(runGame("--headless --frames 5 --data-dir " + dir.quoted() + " --report -"));
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["scene"], "Scenes/menu");
}

}  // namespace
