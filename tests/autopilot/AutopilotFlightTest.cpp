// Whole levels flown headless by the game binary with --autopilot, through the flight display's touches
// (or the device's tilt) alone. The level's own end stops each run long before its frame limit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "../e2e/Run.h"

namespace {

nlohmann::json readReport(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// One representative level of each kind the sweep plays; scripts/sweep flies them all.
struct LevelCase {
    const char* name;
    const char* args;         // what to play, and how
    const char* checkpoints;  // the report's "passed/total" at the win; nullptr for a landing level
    int seed = 1;             // of the random source: where random checkpoints are born
};

// Test listings show the case's arguments.
void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.args;
}

class AutopilotWins : public ::testing::TestWithParam<LevelCase> {};

TEST_P(AutopilotWins, TheLevelEndsInAWinWithoutADeath) {
    const LevelCase& c = GetParam();
    TempDir data;
    const RunResult r = runGame("--headless --autopilot --seed " + std::to_string(c.seed) +
                                " --duration 900 " + c.args + " --data-dir " + data.quoted() + " --report -");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto report = reportOf(r);
    ASSERT_TRUE(report.is_object()) << r.out;
    EXPECT_EQ(report["outcome"], "win") << r.out;
    EXPECT_TRUE(report["deathReason"].is_null()) << r.out;
    if (c.checkpoints) {
        EXPECT_EQ(report["checkpoints"], c.checkpoints) << r.out;
    }
    EXPECT_LT(report["simSeconds"].get<double>(), 900.0) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, AutopilotWins,
    ::testing::Values(
        // A take-off lesson: off the runway and up through its three rings.
        LevelCase{"TakeoffLesson1", "--lesson TAKEOFF:1", "3/3"},
        // Ten placed checkpoints in order, on the yoke, and again by tilting the device (the yoke hidden).
        LevelCase{"Mission1", "--mission 1", "10/10"},
        LevelCase{"Mission1ByTilt", "--mission 1 --input-mode gyroscope", "10/10"},
        // Its route again in a steady crosswind of 20 (the wind's stand-in: a 20 percent level blows
        // up to 20) across its mostly southbound legs, from either side.
        LevelCase{"Mission1WindFromTheWest", "--mission 1 --wind 20,0,0", "10/10"},
        LevelCase{"Mission1WindFromTheEast", "--mission 1 --wind -20,0,0", "10/10"},
        // A circle of rings 180 m apart with height steps, against a count-down that leaves no time
        // to circle back for one.
        LevelCase{"RingChainMission20", "--mission 20", "23/23"},
        // Random checkpoints, each born after the last is passed.
        LevelCase{"RandomCheckpointsMission4", "--mission 4", "5/5"},
        // By tilt, random rings that lead down to a ring low over the runway and back up to the next:
        // the turn-rounds hold the path's slope instead of pushing for the way down in a steep bank.
        LevelCase{"RunwayRingsMission21ByTilt", "--mission 21 --input-mode gyroscope", "7/7"},
        // The airliner's take-off into a climb by its speed to a ring 2 km out, 130 m up, within the
        // level's first 85 s; this seed's chain then sends it straight back down to the ring on the
        // runway and out again (a turn-round at each end, 45 s a ring), and on over the sea.
        LevelCase{"AirlinerClimbMission24", "--mission 24", "10/10"},
        // Placed rings 200 to 250 m up and down again, 900 m apart: the light airliner with strong
        // engines zooms and dives through them within the level's 230 s.
        LevelCase{"HighLowRingsMission9", "--mission 9", "8/8"},
        // The Boeing through random rings born on a grid closer than its turning circle when fast,
        // often behind it; this seed's chain comes back from 330 m up, 1.5 km off, to the ring on the
        // runway (circled down to beside the final's start first) and climbs away again.
        LevelCase{"BigJetRandomRingsMission18", "--mission 18", "10/10", 3},
        // A landing mission: the airliner from Capital Island to IA, down in the finish zone.
        LevelCase{"LandingMission5", "--mission 5", nullptr},
        // The night landing: its zone faces away from the way in, so the airliner lands the other way
        // and turns round on the wheels in the zone.
        LevelCase{"NightLandingMission16", "--mission 16", nullptr},
        // A circuit of rings round the airport, the last one on the final's extension and the one after
        // it on the final: the Boeing comes down to a speed it can land from on the way there, and the
        // landing flies on through the final's ring, against a count-down of 35 s a ring.
        LevelCase{"CircuitLandingMission27", "--mission 27", "6/6"},
        // The storm lesson, and its approach again in a steady crosswind of 20 across its southbound
        // runway, from either side.
        LevelCase{"StormLesson", "--lesson LANDING:4", nullptr},
        LevelCase{"StormLessonWindFromTheWest", "--lesson LANDING:4 --wind 20,0,0", nullptr},
        LevelCase{"StormLessonWindFromTheEast", "--lesson LANDING:4 --wind -20,0,0", nullptr}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

// The options that choose how the pilot flies refuse a bad value with one message and exit code 2.
TEST(AutopilotOptions, ABadInputModeOrWindIsRefusedWithOneMessage) {
    for (const char* bad : {"--input-mode tilt", "--input-mode GYRO", "--wind 1,2", "--wind a,b,c"}) {
        SCOPED_TRACE(bad);
        TempDir data;
        const RunResult r =
            runGame(std::string("--headless --mission 1 --autopilot ") + bad + " --data-dir " + data.quoted(),
                    /*captureLog=*/true);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.out.find(bad[2] == 'i' ? "--input-mode" : "--wind"), std::string::npos) << r.out;
    }
}

// A player's touch during the demo hands the controls back: the pilot lets go at once and flies no
// more, so the flight goes on without it and mission 1 is not won.
// A player reaching for the controls during the flight, by a touch on the screen or a key, takes them
// for the rest of the run.
TEST(AutopilotHandBack, APlayersTouchOrKeyTakesTheControlsForTheRestOfTheRun) {
    const struct {
        const char* how;
        const char* event;
    } cases[] = {
        // On an empty part of the sky: a touch that hits no control still counts.
        {"a tap", R"({"at": 45.0, "tap": {"nx": 0.5, "ny": 0.75}})"},
        {"a key", R"({"at": 45.0, "key": "UpArrow"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        TempDir data;
        const auto script = data.path() / "input.json";
        std::ofstream(script) << R"({"events": [)" << c.event << "]}";
        const auto reportFile = data.path() / "report.json";
        // The pilot's trace (a line every game second while it flies) shows when it stopped.
        setenv("AEROLARK_AUTOPILOT_TRACE", "1", 1);
        const RunResult r =
            runGame("--headless --mission 1 --autopilot --duration 70 --input '" + script.string() +
                        "' --data-dir " + data.quoted() + "/save --report '" + reportFile.string() + "'",
                    /*captureLog=*/true);
        unsetenv("AEROLARK_AUTOPILOT_TRACE");
        ASSERT_EQ(r.exitCode, 0) << r.out;
        const auto handBacks = wordsAfter(r.out, "autopilot: the player took the controls at ");
        ASSERT_EQ(handBacks.size(), 1u) << "one line\n" << r.out;
        const double handedBackAt = std::stod(handBacks[0]);
        EXPECT_NEAR(handedBackAt, 45.0, 0.2);
        double lastTrace = -1.0;
        for (const std::string& t : wordsAfter(r.out, "autopilot t=")) lastTrace = std::stod(t);
        EXPECT_GT(lastTrace, 30.0) << "it flew until then";
        EXPECT_LE(lastTrace, handedBackAt) << "and not after";

        const auto report = readReport(reportFile);
        ASSERT_TRUE(report.is_object());
        // The run went on to its end without the pilot, and the level was not won.
        EXPECT_NE(report["outcome"], "win") << report.dump();
        EXPECT_NE(report["checkpoints"], "10/10") << report.dump();
        EXPECT_GT(report["simSeconds"].get<double>(), 50.0) << report.dump();
    }
}

}  // namespace
