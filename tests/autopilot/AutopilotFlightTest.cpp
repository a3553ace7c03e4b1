#include <gtest/gtest.h>

#include "../e2e/Run.h"

namespace {

// Mission 1 flown headless by the autopilot through the flight display's touches alone: it takes off,
// climbs and flies through all ten checkpoints in order, which wins the level. The level's own end
// stops the run long before the frame limit.
TEST(AutopilotFlight, WinsMissionOneThroughEveryCheckpointWithoutADeath) {
    TempDir data;
    const RunResult r = runGame("--headless --mission 1 --autopilot --duration 300 --data-dir " +
                                data.quoted() + " --report -");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto report = reportOf(r);
    ASSERT_TRUE(report.is_object()) << r.out;
    EXPECT_EQ(report["outcome"], "win") << r.out;
    EXPECT_TRUE(report["deathReason"].is_null()) << r.out;
    EXPECT_EQ(report["checkpoints"], "10/10") << r.out;
    EXPECT_LT(report["simSeconds"].get<double>(), 300.0) << r.out;
}

}  // namespace
