// The radar's mapping and drawing on a bare world: an aircraft tagged "Player", markers tagged as the
// templates list them, and what each pass drew (the icons' squares before the map's turn).
#include <gtest/gtest.h>

#include <memory>

#include "menus/FreeModeRadarSystem.h"
#include "menus/LevelModeRadarSystem.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/render/Screen.h"
#include "platform/store/Store.h"
#include "progress/PlayerModel.h"
#include "progress/Registry.h"
#include "progress/TimerUtil.h"
#include "progress/Vehicles.h"
#include "session/GameManager.h"

namespace {

using Mode = GameManager::GameMode;
using Icon = AbstractRadarSystem::DrawnIcon;

// A world with only an aircraft, in free flight on a 720 pixel high screen. A test places markers,
// adds a radar, runs a frame and reads drawnIcons(); markers placed before the first frame are in
// the radar's first snapshot.
class RadarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setQuiet(true);
        Store::openMemory();
        reset();
        Screen::setSize(1280, 720);
        GameManager::instance().gameMode = Mode::Free;
        aircraft = GameObject::create("Aircraft");
        aircraft->setTag("Player");
        aircraft->transform()->setPosition({1000, 50, 2000});
        // Same place as the aircraft's transform, so a reader of either one gets the same centre.
        Registry::vehicleCurrentPosition = {1000, 50, 2000};
    }
    // The pause and the screen size are shared state that would reach the next test. The store
    // closes last, after the singletons are reset.
    void TearDown() override {
        TimerUtil::release();
        Screen::reset();
        reset();
        Store::close();
    }
    static void reset() {
        PlayerModel::resetForTests();
        Vehicles::resetForTests();
        Registry::resetForTests();
        GameManager::resetForTests();
    }
    // Adds a radar with one 32 by 32 icon for each tag, or exactly iconsGiven icons when that is
    // not negative. The expected icon widths are multiples of that 32. With LeftTop the map's
    // square starts at the screen's corner, so its centre is half its side in from both edges.
    template <typename R>
    R* radar(const std::vector<std::string>& tags, int iconsGiven = -1) {
        auto* r = GameObject::create("Radar")->addComponent<R>();
        const int n = iconsGiven < 0 ? int(tags.size()) : iconsGiven;
        r->ObjectTag = tags;
        for (int i = 0; i < n; ++i) r->Navtexture.push_back(std::make_shared<Image>(32, 32));
        r->Scale = 1.0f;
        r->PositionAlignment = AbstractRadarSystem::Alignment::LeftTop;
        return r;
    }
    // Places the marker relative to where the aircraft is now: x is east and z is north. It does
    // not follow the aircraft afterwards.
    GameObject* marker(const std::string& tag, glm::vec3 offset) {
        GameObject* o = GameObject::create(tag);
        o->setTag(tag);
        o->transform()->setPosition(aircraft->transform()->position() + offset);
        return o;
    }
    // An icon's rect holds its corner and size, while the mapping is about its centre.
    static glm::vec2 middle(const Icon& i) {
        return {i.rect.x + i.rect.width * 0.5f, i.rect.y + i.rect.height * 0.5f};
    }
    // Within a thousandth of a pixel.
    static ::testing::AssertionResult at(glm::vec2 actual, glm::vec2 expected) {
        // Returned as an AssertionResult so that a failure prints both points and not just
        // "false".
        if (glm::distance(actual, expected) < 1e-3f) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") instead of ("
                                             << expected.x << ", " << expected.y << ")";
    }
    void frame() { world.simulate(1.0f / 45.0f); }

    World world;
    GameObject* aircraft = nullptr;
};

// At scale 1 one world unit is one pixel. Screen y grows downwards, so a marker 10 to the north is
// expected at -10.
TEST_F(RadarTest, MapsAroundTheAircraftNorthUp) {
    marker("T", {0, 0, 0});
    marker("T", {10, 0, 0});
    marker("T", {0, 0, 10});
    auto* r = radar<LevelModeRadarSystem>({"T"});
    frame();
    EXPECT_FLOAT_EQ(r->Size, 144.0f) << "0.2 of 720";
    EXPECT_FLOAT_EQ(r->Scale, 1.0f) << "screen factor 1 below 1000 pixels";
    ASSERT_EQ(r->drawnIcons().size(), 3u);
    const glm::vec2 c = r->centre();
    EXPECT_EQ(c, glm::vec2(72.0f, 72.0f));
    EXPECT_TRUE(at(middle(r->drawnIcons()[0]), c));
    EXPECT_TRUE(at(middle(r->drawnIcons()[1]), c + glm::vec2(10, 0))) << "east is right";
    EXPECT_TRUE(at(middle(r->drawnIcons()[2]), c + glm::vec2(0, -10))) << "north is up";
    // 72 / 180 is 0.4, and 0.4 of the 32 pixel icon is 12.8 pixels.
    EXPECT_FLOAT_EQ(r->drawnIcons()[0].rect.width, 144.0f * 0.5f / 180.0f * 32.0f);
}

// The side is a fifth of the height. The scale is 1 at 720, and 1000 / 2160 at 2160; at 10000 that
// quotient would be 0.1, but the scale stops at 0.2.
TEST_F(RadarTest, SizeAndScaleFollowTheScreenHeight) {
    struct Case {
        int height;
        float size, scale;
    };
    for (const Case& c :
         {Case{720, 144.0f, 1.0f}, Case{2160, 432.0f, 1.0f / 2.16f}, Case{10000, 2000.0f, 0.2f}}) {
        Screen::setSize(c.height * 2, c.height);
        // Each height needs a new radar, because the radar writes the factored value back into
        // Scale and a second pass at another height would not start from 1.
        auto* r = radar<LevelModeRadarSystem>({"T"});
        frame();
        EXPECT_FLOAT_EQ(r->Size, c.size) << c.height;
        EXPECT_NEAR(r->Scale, c.scale, 1e-6f) << c.height;
        GameObject::destroy(r->gameObject());
    }
}

// A marker past the edge keeps its direction: the longer axis is cut to the half side of 100 and
// the other shrinks in proportion. For (5000, 1000) that gives 1000 / 5000 * 100 = 20 up; for
// (-300, -6000) it gives 300 / 6000 * 100 = 5 to the left.
TEST_F(RadarTest, FarMarkersArePinnedToTheEdgeInTheirDirection) {
    Screen::setSize(1600, 1000);    // side 200, half 100
    marker("T", {5000, 0, 1000});   // far east, a little north
    marker("T", {-300, 0, -6000});  // far south, a little west
    marker("T", {20000, 0, 0});     // beyond the level radar's 10 km
    auto* r = radar<LevelModeRadarSystem>({"T"});
    frame();
    ASSERT_EQ(r->drawnIcons().size(), 2u);
    const glm::vec2 c = r->centre();
    EXPECT_TRUE(at(middle(r->drawnIcons()[0]), c + glm::vec2(100.0f, -20.0f)))
        << "height on the edge as dz/dx";
    EXPECT_TRUE(at(middle(r->drawnIcons()[1]), c + glm::vec2(-5.0f, 100.0f)));
}

// The same markers are drawn in free flight and then during a job. The half side is 72 here, so
// the runway 400 to the north lies outside and stays undrawn in both modes.
TEST_F(RadarTest, FreeRadarDuringAContract) {
    marker("JobRadarMarker", {50000, 0, 0});  // the destination, far away
    marker("InactiveJobRadarMarker", {20, 0, 0});
    marker("RunwayMarker", {30, 0, 0});   // inside
    marker("RunwayMarker", {0, 0, 400});  // past the edge: not drawn, not pinned
    auto* r = radar<FreeModeRadarSystem>({"RunwayMarker", "InactiveJobRadarMarker", "JobRadarMarker"});
    frame();
    const float base = r->NavIconScaleMultipier * 32.0f;
    ASSERT_EQ(r->drawnIcons().size(), 2u) << "free flight: the job 50 km away is out of range";
    EXPECT_FLOAT_EQ(r->drawnIcons()[1].rect.width, base / 1.0f);

    GameManager::instance().gameMode = Mode::Job;
    frame();
    ASSERT_EQ(r->drawnIcons().size(), 3u);
    const auto& icons = r->drawnIcons();
    // Icons come in the order of the radar's tag list, not of creation: the job marker was made
    // first and is drawn last.
    EXPECT_EQ(icons[0].tag, "RunwayMarker");
    EXPECT_FLOAT_EQ(icons[0].rect.width, base / 1.5f);
    EXPECT_FLOAT_EQ(icons[1].rect.width, base / 1.7f) << "the others shrink";
    EXPECT_EQ(icons[2].tag, "JobRadarMarker");
    EXPECT_FLOAT_EQ(icons[2].rect.width, base * 2.0f) << "the destination at twice the size, any distance";
    EXPECT_TRUE(at(middle(icons[2]), r->centre() + glm::vec2(72.0f, 0.0f))) << "pinned to the right edge";
}

// Each cause is undone before the next is set, so each has to stop the drawing by itself.
TEST_F(RadarTest, NothingIsDrawnPausedFinishedOrWithoutAnAircraft) {
    marker("T", {0, 0, 0});
    auto* r = radar<LevelModeRadarSystem>({"T"});
    frame();
    EXPECT_TRUE(r->drewLastPass());
    TimerUtil::pause();
    frame();
    EXPECT_FALSE(r->drewLastPass());
    EXPECT_TRUE(r->drawnIcons().empty());
    TimerUtil::release();
    GameManager::instance().isGameFinished = true;
    frame();
    EXPECT_FALSE(r->drewLastPass());
    GameManager::instance().isGameFinished = false;
    GameObject::destroy(aircraft);
    // Two frames, so the check does not hang on whether the destroyed aircraft is gone before or
    // after the radar's turn in the first.
    frame();
    frame();
    EXPECT_FALSE(r->drewLastPass());
}

// The radar keeps the markers it found until doRadarRefresh is 1, which it sets back to 0 itself,
// or until the game mode changes.
TEST_F(RadarTest, SnapshotsRefreshOnAskingAndOnAModeChange) {
    auto* r = radar<FreeModeRadarSystem>({"T"});
    frame();
    EXPECT_TRUE(r->drawnIcons().empty());
    GameObject* m = marker("T", {10, 0, 0});
    frame();
    EXPECT_TRUE(r->drawnIcons().empty()) << "a snapshot: new objects wait for a refresh";
    Registry::setInt("doRadarRefresh", 1);
    frame();
    EXPECT_EQ(r->drawnIcons().size(), 1u);
    EXPECT_EQ(Registry::getInt("doRadarRefresh"), 0);
    // The tag is taken away without asking for a refresh, so only the mode change can make the
    // icon go.
    m->setTag("Untagged");
    GameManager::instance().gameMode = Mode::Job;
    frame();
    EXPECT_TRUE(r->drawnIcons().empty());
}

// Tag and icon are paired by index: "A" has icon 0, while "B" would need an icon 1 that is not
// there and is skipped.
TEST_F(RadarTest, ATemplateWithTooFewIconsDrawsTheTagsThatHaveOneAndSaysSoOnce) {
    marker("A", {0, 0, 0});
    marker("B", {5, 0, 0});
    Log::clearRecent();
    auto* r = radar<LevelModeRadarSystem>({"A", "B"}, 1);
    frame();
    ASSERT_EQ(r->drawnIcons().size(), 1u);
    EXPECT_EQ(r->drawnIcons()[0].tag, "A");
    EXPECT_TRUE(Log::recentContains("2 tags but 1 icons"));
    // Cleared so that the second frame is judged by its own messages.
    Log::clearRecent();
    frame();
    EXPECT_FALSE(Log::recentContains("2 tags but 1 icons")) << "once";
}

// The aircraft faces east, a yaw of 90. North up leaves the markers alone and turns the arrow by
// 90; heading up turns the markers by -90 and leaves the arrow upright. Both radars read the same
// aircraft in the same frame.
TEST_F(RadarTest, HeadingUpTurnsTheMarkersNotTheAircraft) {
    aircraft->transform()->setEulerAngles({0, 90, 0});
    auto* north = radar<LevelModeRadarSystem>({"T"});
    auto* headingUp = radar<LevelModeRadarSystem>({"T"});
    headingUp->MapRotation = true;
    frame();
    EXPECT_FLOAT_EQ(north->markerTurn(), 0.0f);
    EXPECT_NEAR(north->compassTurn(), 90.0f, 1e-3f) << "north up: the aircraft's arrow turns";
    EXPECT_NEAR(headingUp->markerTurn(), -90.0f, 1e-3f);
    EXPECT_NEAR(headingUp->compassTurn(), 0.0f, 1e-3f);
}

}  // namespace
