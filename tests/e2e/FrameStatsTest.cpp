// The frame figures of a window run's report, from frame times made up for the test.
#include <gtest/gtest.h>

#include "app/FrameStats.h"

namespace {
using Clock = FrameStats::Clock;
using std::chrono::milliseconds;

nlohmann::json figuresOf(const std::vector<int>& intervalsMs) {
    FrameStats stats;
    Clock::time_point t{};
    stats.frameShown(t);
    for (int ms : intervalsMs) {
        t += milliseconds(ms);
        stats.frameShown(t);
    }
    nlohmann::json report;
    stats.addTo(report);
    return report;
}

TEST(FrameStats, CountsFramesPerWholeSecondAndTakesTheSlowPercentileOfIntervals) {
    // Three seconds at 50 FPS with one 120 ms frame in the second: that second shows 45 frames. The
    // first second counts from the first frame shown, so it holds 49 more.
    std::vector<int> intervals(150, 20);
    intervals[70] = 120;
    intervals.resize(145);
    const auto r = figuresOf(intervals);
    EXPECT_EQ(r["fpsMedian"],
              49.0);  // of 49, 45 and 50; the 1 frame of the cut-short last second is left out
    EXPECT_EQ(r["fpsWorstSecond"], 45.0);
    EXPECT_EQ(r["frameMedianMs"], 20.0);
    // 1 frame in 145 is slower than the 99th percentile's rank (144th): that frame is above it.
    EXPECT_EQ(r["frameP99Ms"], 20.0);
    intervals[10] = intervals[20] = 100;
    EXPECT_EQ(figuresOf(intervals)["frameP99Ms"], 100.0);
}

TEST(FrameStats, ARunShorterThanTwoSecondsGivesItsMeanRateAndNoneGivesNothing) {
    const auto r = figuresOf({25, 25, 50});
    EXPECT_NEAR(r["fpsMedian"].get<double>(), 30.0, 0.01);
    EXPECT_EQ(r["fpsMedian"], r["fpsWorstSecond"]);
    EXPECT_TRUE(figuresOf({}).empty());
}

TEST(FrameStats, PercentileIsTheNearestRank) {
    EXPECT_EQ(FrameStats::percentile({}, 50.0), 0.0);
    EXPECT_EQ(FrameStats::percentile({3, 1, 2}, 50.0), 2.0);
    EXPECT_EQ(FrameStats::percentile({3, 1, 2}, 100.0), 3.0);
    EXPECT_EQ(FrameStats::percentile({3, 1, 2}, 0.0), 1.0);
}
}  // namespace
