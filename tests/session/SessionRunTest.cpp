// The game binary plays levels headless from the command line, as the menus will start them.
#include <gtest/gtest.h>

#include "../e2e/Run.h"

// The run may last 300 s but the mission allows 210, so the loss must come from the level's own
// limit, not from the end of the run.
TEST(SessionRun, AMissionNobodyFliesIsLostOnTimeAtItsLimit) {
    TempDir data;
    const RunResult r =
        runGame("--headless --data-dir " + data.quoted() + " --mission 1 --duration 300 --report -");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto report = reportOf(r);
    EXPECT_EQ(report["outcome"], "death");
    EXPECT_EQ(report["deathReason"], "TIME");
    EXPECT_EQ(report["mode"], "Mission");
    EXPECT_EQ(report["level"], "1 - CheckPoints");
    EXPECT_EQ(report["aircraft"], "PLZ 104");
    EXPECT_EQ(report["checkpoints"], "0/10");
    EXPECT_EQ(report["stars"], 0);
    EXPECT_EQ(report["levelTime"], 0.0);
    // The 210 s limit, found at the next star estimate (every 0.7 s).
    EXPECT_GE(report["simSeconds"].get<double>(), 210.0);
    // The latest estimate falls at 210 + 0.7 = 210.7 s; the remaining 0.1 s leaves room for the
    // simulation's steps.
    EXPECT_LE(report["simSeconds"].get<double>(), 210.8);
}

TEST(SessionRun, TheGameSceneWithoutTheMenuPlaysMission13InItsOwnAircraft) {
    TempDir data;
    const RunResult r =
        runGame("--headless --data-dir " + data.quoted() + " --scene Scenes/world --duration 1 --report -");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto report = reportOf(r);
    EXPECT_EQ(report["level"], "13 - CheckPoints");
    EXPECT_EQ(report["aircraft"], "Airliner ATR 42");
    EXPECT_EQ(report["checkpoints"], "0/21");
    // This outcome means the requested second ran out with the level still open, unlike the
    // "death" by "TIME" above.
    EXPECT_EQ(report["outcome"], "time-up-of-run");
}

TEST(SessionRun, EachWayToPlayAndItsMistakes) {
    struct Case {
        const char* args;
        int exitCode;
        const char* mode;  // nullptr: no report expected
        const char* aircraft;
    };
    // Levels count from 1 here, so LANDING:4 is accepted and LANDING:5 refused. An aircraft may be
    // chosen for free flight but not for a mission, which brings its own. Refused arguments exit
    // with code 2.
    const Case cases[] = {
        {"--lesson LANDING:4", 0, "Training", "Piper PA46"},
        {"--free --aircraft 'Cessna 182'", 0, "Free", "Cessna 182"},
        {"--try Amphian", 0, "Try", "Amphian"},
        {"--lesson MISSION:1", 2, nullptr, nullptr},
        {"--lesson LANDING:5", 2, nullptr, nullptr},
        {"--try Concorde", 2, nullptr, nullptr},
        {"--mission 4 --aircraft Amphian", 2, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // A new data directory for each case, so nothing saved by one run reaches the next.
        TempDir data;
        const RunResult r =
            runGame("--headless --data-dir " + data.quoted() + " " + c.args + " --duration 0.5 --report -");
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
        // A refused command line is not expected to yield a report, so there is nothing to parse.
        if (!c.mode) continue;
        const auto report = reportOf(r);
        EXPECT_EQ(report["mode"], c.mode) << c.args;
        EXPECT_EQ(report["aircraft"], c.aircraft) << c.args;
    }
}

// A free flight from the default start: the autopilot flies to an open job position (Fisher Island's),
// takes its first contract ("Fresh fish to the Capital", 700 $), flies it to Capital Island's north
// runway and is paid 700 x 1.5 (the Airliner7's multiplier), then takes the next one there.
TEST(SessionRun, AFreeFlightTakesAContractFliesItAndIsPaid) {
    TempDir data;
    const RunResult r =
        runGame("--headless --data-dir " + data.quoted() + " --free --autopilot --duration 480 --report -");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto report = reportOf(r);
    EXPECT_EQ(report["outcome"], "time-up-of-run");
    EXPECT_EQ(report["aircraft"], "Airliner7");
    EXPECT_GE(report["contracts"]["started"].get<int>(), 1);
    EXPECT_EQ(report["contracts"]["completed"], 1);
    EXPECT_EQ(report["contracts"]["earned"], 1050);
    EXPECT_EQ(report["money"], 50000 + 1050);
}
