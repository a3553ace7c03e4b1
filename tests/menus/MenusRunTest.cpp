// Headless runs of the game through its pages: a won mission ends once the win page has settled what
// the store now holds, and a scripted tap goes on to the next mission.
#include <fstream>

#include <gtest/gtest.h>

#include "../e2e/Run.h"

namespace {

// Mission 1's award, as the catalogue has it.
constexpr int kMission1Award = 3000;

TEST(MenusRun, AWonMissionEndsWithTheWinPageSettledAndAReplayPaysNothingMore) {
    TempDir data;
    const std::string args = "--headless --autopilot --seed 1 --mission 1 --duration 600 --data-dir " +
                             data.quoted() + " --report -";
    const auto first = reportOf(runGame(args));
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["outcome"], "win") << first.dump();
    EXPECT_EQ(first["scene"], "Scenes/world");
    EXPECT_EQ(first["page"], "Win");
    EXPECT_EQ(first["achievedMission"], 1);
    EXPECT_EQ(first["money"], 50000 + kMission1Award);
    EXPECT_EQ(first["rank"], 0);
    EXPECT_GE(first["stars"].get<int>(), 1);

    const auto again = reportOf(runGame(args));
    ASSERT_TRUE(again.is_object());
    EXPECT_EQ(again["outcome"], "win");
    EXPECT_EQ(again["money"], 50000 + kMission1Award);
    EXPECT_EQ(again["achievedMission"], 1);
}

TEST(MenusRun, ATapOnNextAfterTheWinGoesOnIntoMission2) {
    TempDir data;
    const auto script = data.path() / "next.json";
    // The autopilot wins mission 1 at about 119 s; the page settles within 3 s.
    std::ofstream(script) << R"({"events": [{"at": 125, "tap": "NextButton"}]})";
    const auto report =
        reportOf(runGame("--headless --autopilot --seed 1 --mission 1 --duration 135 --input '" +
                         script.string() + "' --data-dir " + data.quoted() + "/save --report -"));
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["outcome"], "time-up-of-run") << report.dump();
    EXPECT_EQ(report["level"], "2 - CheckPoints");
    EXPECT_EQ(report["page"], "Flight");
    EXPECT_EQ(report["achievedMission"], 1);
    EXPECT_EQ(report["stars"], 0);  // mission 2 is not won
    EXPECT_EQ(report["money"], 50000 + kMission1Award);
}

TEST(MenusRun, MenuButtonLoadsTheMenuSceneOnItsHomePage) {
    TempDir data;
    const auto script = data.path() / "menu.json";
    std::ofstream(script)
        << R"({"events": [{"at": 1, "tap": "PauseButton"}, {"at": 1.5, "tap": "MenuButton"}]})";
    const auto report = reportOf(runGame("--headless --mission 1 --duration 3 --input '" + script.string() +
                                         "' --data-dir " + data.quoted() + "/save --report -"));
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["scene"], "Scenes/menu") << report.dump();
    EXPECT_EQ(report["page"], "Home");
    EXPECT_EQ(report["homeMission"], "1 - CheckPoints");
}

}  // namespace

namespace {

// The speed unit chosen on the menu's settings page is what the next start's cockpit panel shows.
TEST(MenusRun, TheSettingsPagesSpeedUnitShowsOnTheNextStartsCockpitPanel) {
    TempDir data;
    const auto script = data.path() / "knots.json";
    std::ofstream(script) << R"({"events": [{"at": 0.3, "tap": "FooterMenu_SettingsMenuButton"},
                                            {"at": 0.8, "tap": "KnotsButton"}]})";
    const auto menu = reportOf(runGame("--headless --duration 1.5 --input '" + script.string() +
                                       "' --data-dir " + data.quoted() + "/save --report -"));
    ASSERT_TRUE(menu.is_object());
    EXPECT_EQ(menu["scene"], "Scenes/menu") << menu.dump();
    EXPECT_EQ(menu["page"], "Settings");

    const auto flight = reportOf(
        runGame("--headless --mission 1 --duration 1 --data-dir " + data.quoted() + "/save --report -"));
    ASSERT_TRUE(flight.is_object());
    EXPECT_EQ(flight["cockpitSpeedUnit"], "knots") << flight.dump();
}

}  // namespace
