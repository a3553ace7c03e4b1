// Headless runs of the game through its pages: a won mission ends once the win page has settled what
// the store now holds, and a scripted tap goes on to the next mission.
#include <algorithm>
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
    // The run's analytics events, in order, in the report and in the data folder's JSON lines file;
    // the win's interstitial is the run's first request, so it shows.
    const std::vector<std::string> events = first["events"];
    const std::vector<std::string> tail(events.end() - std::min<size_t>(events.size(), 4), events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"android_win_Mission_0",
                                              "android_ovix_ad_placement_Android_Interstitial",
                                              "android_ovix_ad_show_try", "android_ovix_ad_show_ready"}));
    EXPECT_EQ(events.front(), "android_quality HIGH");
    std::vector<std::string> lines;
    std::ifstream file(data.path() / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line).at("name"));
    EXPECT_EQ(lines, events);

    const auto again = reportOf(runGame(args));
    ASSERT_TRUE(again.is_object());
    EXPECT_EQ(again["outcome"], "win");
    EXPECT_EQ(again["money"], 50000 + kMission1Award);
    EXPECT_EQ(again["achievedMission"], 1);
}

TEST(MenusRun, ATapOnNextAfterTheWinGoesOnIntoMission2) {
    TempDir data;
    const auto script = data.path() / "next.json";
    // The autopilot wins mission 1 at about 119 s; the page settles within 3 s. The house interstitial
    // and the review card come over the win page and are closed first.
    std::ofstream(script)
        << R"({"events": [{"at": 122, "tap": "CloseAdButton"}, {"at": 123, "tap": "ReviewNoButton"},
                                            {"at": 125, "tap": "NextButton"}]})";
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

namespace {

// From a fresh data folder the whole road of a mission through the menus: the home page's mission
// button, the mission page's start, mission 1 flown and won by the autopilot, "MenuButton" on the win
// page, and the home page now offers mission 2.
TEST(MenusRun, FromTheHomePageThroughAWonMissionBackToTheHomePageOfferingTheNext) {
    TempDir data;
    const auto script = data.path() / "road.json";
    // The autopilot wins mission 1 about 119 s into its flight; the win page settles within 3 s, and
    // the house interstitial and the review card over it are closed first.
    std::ofstream(script) << R"({"events": [{"at": 0.5, "tap": "HomeMenu_MissonGoButton"},
                                            {"at": 1.0, "tap": "MissionMenu_StartButton"},
                                            {"at": 124, "tap": "CloseAdButton"},
                                            {"at": 125, "tap": "ReviewNoButton"},
                                            {"at": 128, "tap": "MenuButton"},
                                            {"at": 131, "tap": [2, 2]}]})";
    const auto report =
        reportOf(runGame("--headless --autopilot --seed 1 --duration 140 --input '" + script.string() +
                         "' --data-dir " + data.quoted() + "/save --report -"));
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["outcome"], "win") << report.dump();
    EXPECT_EQ(report["scene"], "Scenes/menu");
    EXPECT_EQ(report["page"], "Home");
    EXPECT_EQ(report["homeMission"], "2 - CheckPoints");
    EXPECT_EQ(report["achievedMission"], 1);
    EXPECT_EQ(report["money"], 50000 + kMission1Award);
    // The analytics of the road, in order: the home page, the start, the win; the data folder's JSON
    // lines file holds the same.
    const std::vector<std::string> events = report["events"];
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "android_page_Home");
    const auto at = [&](const std::string& name) { return std::find(events.begin(), events.end(), name); };
    EXPECT_LT(at("android_start_game_Mission_0"), at("android_win_Mission_0"));
    EXPECT_NE(at("android_win_Mission_0"), events.end());
    std::vector<std::string> lines;
    std::ifstream file(data.path() / "save" / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line).at("name"));
    EXPECT_EQ(lines, events);
}

}  // namespace
