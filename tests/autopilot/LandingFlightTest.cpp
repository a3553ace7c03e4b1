// The landing flown end to end: the game binary, headless, with --autopilot on a landing lesson. The
// pilot's trace shows its checklist, so the test sees that it came down on the first approach and
// rolled to a stop, not only that the level was won.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "../e2e/Run.h"

namespace {

TEST(AutopilotLanding, LandingLesson1TouchesDownOnTheFirstApproachAndStopsInTheZone) {
    TempDir data;
    setenv("AEROLARK_AUTOPILOT_TRACE", "1", 1);
    const auto reportFile = data.path() / "report.json";
    const RunResult r =
        runGame("--headless --autopilot --seed 1 --duration 600 --lesson LANDING:1 --data-dir " +
                    data.quoted() + "/save --report '" + reportFile.string() + "'",
                /*captureLog=*/true);
    unsetenv("AEROLARK_AUTOPILOT_TRACE");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::ifstream in(reportFile);
    const auto report = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(report.is_object()) << r.out;
    EXPECT_EQ(report["outcome"], "win") << report.dump();
    EXPECT_TRUE(report["deathReason"].is_null()) << report.dump();

    // The stages in the order a pilot flies them, each reached once, and no go-around.
    std::string seen;
    for (const std::string& s : wordsAfter(r.out, "autopilot landing="))
        if (seen.empty() || seen.substr(seen.rfind(' ') + 1) != s) seen += " " + s;
    EXPECT_NE(seen.find("final"), std::string::npos) << seen;
    EXPECT_NE(seen.find("rollout"), std::string::npos) << seen;
    EXPECT_EQ(seen.find("go-around"), std::string::npos) << seen;
    EXPECT_LT(seen.find("final"), seen.find("rollout")) << seen;
}

}  // namespace
