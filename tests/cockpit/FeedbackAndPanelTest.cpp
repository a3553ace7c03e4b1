// The pilot's warnings (their conditions, colours, times and sound), the cockpit panel's rows in the
// three speed units and by game mode with its half-second refresh, and the message line's show and hide.
#include "CockpitFixture.h"
#include "content/sounds/Sounds.h"
#include "flight/PilotFeedbackScript.h"
#include "flight/PlayerUIMessageScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/datetime/Clock.h"
#include "platform/render/TextMesh.h"
#include "progress/Levels.h"

namespace {

// Plain pointers to one object and two of its components, kept together for the tests. The struct
// owns nothing and frees nothing.
struct MessageLine {
    GameObject* object = nullptr;
    TextMesh* text = nullptr;
    PlayerUIMessageScript* script = nullptr;
};

MessageLine makeMessageLine() {
    MessageLine m;
    m.object = GameObject::create("PlayerUIMessage");
    m.text = m.object->addComponent<TextMesh>();
    // The script comes last, so the text it writes to is already on the object when it is added.
    m.script = m.object->addComponent<PlayerUIMessageScript>();
    return m;
}

}  // namespace

// The tests here read the warnings as a player would, from the message line's visibility, text and
// colour. Time passes only through frames, so the delays they expect count from the setup.
class FeedbackTest : public CockpitTest {
  protected:
    // The box aircraft with the warnings on it, and the message line; the body holds `velocity`.
    void SetUp() override {
        // The line is made before the warnings script, which is never handed it and has to find it
        // by itself.
        line = makeMessageLine();
        plane = makePlane({0.0f, 100.0f, 0.0f});
        voice = plane->gameObject()->addComponent<AudioSource>();
        feedback = plane->gameObject()->addComponent<PilotFeedbackScript>();
        feedback->audioClip = Sounds::get("warning");
        // From here on the test sets the body's velocity through `pace`, so throttle and lift do
        // not decide how the aircraft moves.
        pace->active = true;
        frame();
        ASSERT_FALSE(line.object->activeSelf());  // hidden before its first frame
    }
    // Only the position is set once. The velocity keeps acting in later frames, so an aircraft
    // given a sink rate goes on losing height from y.
    void moveTo(float y, glm::vec3 velocity) {
        plane->transform()->setPosition({0.0f, y, 0.0f});
        pace->velocity = velocity;
    }
    // Runs `seconds` of frames and collects every message shown.
    std::vector<std::string> shownDuring(float seconds) {
        std::vector<std::string> shown;
        std::string last;
        // Adding a half rounds to the nearest frame, so a product that falls just under a whole
        // number does not lose its last frame.
        const int frames = int(seconds * 45.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            frame();
            const std::string now = line.object->activeSelf() ? line.text->text : "";
            // A message counts when it appears or replaces another, not in each frame it stays.
            // Since `last` also takes the empty text, the same message counts again after it has
            // been hidden for a frame. One already visible at the start counts too.
            if (!now.empty() && now != last) shown.push_back(now);
            last = now;
        }
        return shown;
    }
    MessageLine line;
    TestPlaneScript* plane = nullptr;
    AudioSource* voice = nullptr;
    PilotFeedbackScript* feedback = nullptr;
};

// This needs no world: the reminder is a static function of height, gear and flaps.
TEST(HeightReminder, GearAndFlapsByHeight) {
    struct Case {
        float y;
        bool gearDown;
        float flaps;
        bool retractable;
        const char* text;
    };
    // Flaps at -1 are extended. The first aircraft has fixed gear and so gets no gear line even at
    // 500 m. When both reminders apply, the gear line comes first, and each ends with its own line
    // break.
    const Case cases[] = {
        {500.0f, true, -1.0f, false, "Turn off FLAPS\n"},
        {380.0f, true, 0.0f, true, "Raise landing GEAR\n"},
        {300.0f, true, -1.0f, true, ""},
        {450.0f, true, -1.0f, true, "Raise landing GEAR\nTurn off FLAPS\n"},
        {350.0f, true, 0.0f, true, ""},    // strictly above 350
        {400.0f, false, -1.0f, true, ""},  // strictly above 400
        {900.0f, false, 0.0f, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PilotFeedbackScript::heightReminder(c.y, c.gearDown, c.flaps, c.retractable), c.text)
            << c.y;
}

TEST_F(FeedbackTest, FlapsHintThenHeightReminderInRed) {
    InputManager::landingGear = true;
    InputManager::forward = 0.5f;
    moveTo(450.0f, {0.0f, 0.0f, 1.0f});
    // The hint at 2 s, green, 4 s long.
    auto shown = shownDuring(2.1f);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Use FLAPS for TAKEOFF and LANDING");
    EXPECT_EQ(line.text->color, PilotFeedbackScript::kGreen);
    // The gear reminder at 40 s, red.
    shown = shownDuring(38.0f);
    ASSERT_FALSE(shown.empty());
    // The two runs add up to 40.1 s, just past the reminder's time. Only the last message is
    // compared, because others may have come up in between.
    EXPECT_EQ(shown.back(), "Raise landing GEAR\n");
    EXPECT_EQ(line.text->color, PilotFeedbackScript::kRed);
}

TEST_F(FeedbackTest, AltitudeWarningOnlyAtOrBelowMaxHeight) {
    InputManager::forward = 0.5f;
    shownDuring(6.5f);  // past the flaps hint (2 s in, shown for 4 s)
    // 9 m/s of sink against the box's 8 m/s limit.
    moveTo(2500.0f, {0.0f, -9.0f, 0.0f});
    // Two seconds at 9 m/s take 18 m off, so the aircraft is still above 2480 m at the end and the
    // whole run is at height.
    const auto high = shownDuring(2.0f);
    // Text streamed after an expectation is evaluated only when it fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(high.empty()) << high.front() << " at " << plane->transform()->position().y;
    moveTo(1500.0f, {0.0f, -9.0f, 0.0f});
    int warnings = 0;
    for (int i = 0; i < 90; ++i) {
        // The height is put back before each frame, so the sink rate stays while the aircraft does
        // not come down. This is why shownDuring() is not used here.
        plane->transform()->setPosition({0.0f, 1500.0f, 0.0f});
        const bool before = line.object->activeSelf();
        frame();
        // Adds one only in the frame where the line goes from hidden to visible.
        warnings += !before && line.object->activeSelf();
    }
    // Every 0.5 s, shown for 0.25 s each: four in two seconds.
    EXPECT_EQ(warnings, 4);
    EXPECT_EQ(line.text->text, "Altitide warning");
    EXPECT_EQ(line.text->color, PilotFeedbackScript::kRed);
}

TEST_F(FeedbackTest, EnginesLowOnlyWhileMoving) {
    InputManager::forward = 0.2f;
    moveTo(100.0f, {0.0f, 0.0f, 4.0f});
    auto shown = shownDuring(10.5f);
    // The flaps hint falls into this run as well, so only this one text is ruled out, not messages
    // in general.
    for (const auto& s : shown) EXPECT_NE(s, "Engines LOW");
    // Throttle stays at 0.2 and only the speed goes from 4 to 6 m/s, so the speed alone brings the
    // warning. It must come up just once in the ten seconds.
    pace->velocity = {0.0f, 0.0f, 6.0f};
    shown = shownDuring(10.0f);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Engines LOW");
}

TEST_F(CockpitTest, MessageLineEarlierHideCutsALaterMessage) {
    MessageLine m = makeMessageLine();
    frame();
    EXPECT_FALSE(m.object->activeSelf());
    m.script->show("first", 4.0f);
    EXPECT_TRUE(m.object->activeSelf());
    EXPECT_EQ(m.text->color, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));  // black when no colour is given
    world.simulate(3.0f);
    // Shown at 3 s for 4 s, this message would last until 7 s by itself. The first one's hide is
    // still due at 4 s: the line is visible at 3.9 s and gone at 4.1 s.
    m.script->show("second", glm::vec4(1.0f), 4.0f);
    world.simulate(0.9f);
    EXPECT_TRUE(m.object->activeSelf());
    world.simulate(0.2f);
    EXPECT_FALSE(m.object->activeSelf());  // the first message's hide fell due
    // Shown at 4.1 s, still there at 6.0 s and gone at 6.2 s, which puts the default time at about
    // two seconds. The second message's own hide is not due before 7 s and cannot be the cause.
    m.script->show("default time");
    world.simulate(1.9f);
    EXPECT_TRUE(m.object->activeSelf());
    world.simulate(0.2f);
    EXPECT_FALSE(m.object->activeSelf());
}

class PanelTest : public CockpitTest {
  protected:
    // Each test calls this itself, after setting the game mode, because the panel picks its rows
    // by mode when it starts. The build bracket holds that start back until the rows are assigned.
    void build() {
        world.beginBuild();
        GameObject* o = GameObject::create("PanelRows");
        panel = o->addComponent<PilotPanelScript>();
        auto row = [&](const char* name) {
            return GameObject::create(name, o->transform())->addComponent<TextMesh>();
        };
        panel->firstRow = row("FirstRow");
        panel->secondRow = row("SecondRow");
        panel->thirdRow = row("ThirdRow");
        panel->weatherTextMesh = row("WeatherText");
        panel->infoText = row("InfoText");
        // The timer is a bare object without text, as the tests look only at whether the panel
        // switches it on or off.
        timer = GameObject::create("LevelTimer", o->transform());
        panel->timerText = timer;
        world.endBuild();
    }
    PilotPanelScript* panel = nullptr;
    GameObject* timer = nullptr;
};

TEST_F(PanelTest, FirstRowInEveryUnit) {
    GameManager::instance().gameMode = GameManager::GameMode::Free;
    build();
    PilotPanelScript::speedometerValue = 30.0f;
    PilotPanelScript::altimeterValue = 512.4f;
    // The reading is multiplied by five for km/h: 30 gives 150, which is about 81 knots or 93 mph.
    // The height loses its decimals and stays in metres whatever the speed unit.
    const std::pair<GameSettings::SpeedType, const char*> cases[] = {
        {GameSettings::SpeedType::KMH, "150 kmh / 512 m"},
        {GameSettings::SpeedType::KNOTS, "81 knots / 512 m"},
        {GameSettings::SpeedType::MPH, "93 mph / 512 m"},
    };
    for (auto [unit, text] : cases) {
        GameSettings::instance().setSpeedType(unit);
        // Called directly, so the test need not wait for the timed refresh.
        panel->refresh();
        EXPECT_EQ(panel->firstRow->text, text);
    }
}

TEST_F(PanelTest, FreeFlightRowsAndHalfSecondRefresh) {
    // The game's time follows the device clock in the REAL time mode.
    GameSettings::instance().setTimeMode(GameSettings::TimeMode::REAL);
    // A fixed clock makes the time row predictable, and the one-digit hour and minute show that
    // both are padded with zeros.
    Clock::set(*DateTime::fromFields(2026, 12, 23, 7, 5, 0));
    GameManager::instance().gameMode = GameManager::GameMode::Free;
    PilotPanelScript::weatherText = "WIND 12%";
    build();
    PilotPanelScript::speedometerValue = 10.0f;
    frame();
    // Which rows are visible is settled by the first frame, before any text is written.
    EXPECT_TRUE(panel->secondRow->gameObject()->activeSelf());
    EXPECT_FALSE(timer->activeSelf());
    EXPECT_EQ(panel->firstRow->text, "");  // the first refresh comes 0.5 s in
    world.simulate(0.5f);
    EXPECT_EQ(panel->firstRow->text, "50 kmh / 0 m");
    EXPECT_EQ(panel->secondRow->text, "07:05");
    EXPECT_EQ(panel->thirdRow->text, "FLIGHT WORLD");
    EXPECT_EQ(panel->weatherTextMesh->text, "WIND 12%");
    // Between refreshes the text stands even though the speed changed.
    PilotPanelScript::speedometerValue = 20.0f;
    frame();
    EXPECT_EQ(panel->firstRow->text, "50 kmh / 0 m");
    world.simulate(0.5f);
    EXPECT_EQ(panel->firstRow->text, "100 kmh / 0 m");
    // The clock is shared by the whole program, so the fixed time must not reach later tests.
    Clock::reset();
}

TEST_F(PanelTest, MissionShowsTimerAndGoalAndKeepsItsNameForLaterFlights) {
    GameManager& game = GameManager::instance();
    game.gameMode = GameManager::GameMode::Mission;
    game.setCurrentLevel(Levels::instance().getByIndex(0));
    // Given in lower case, while the row below is expected in capitals.
    game.checkPointInfo = "2/10 checkpoints";
    build();
    frame();
    EXPECT_FALSE(panel->secondRow->gameObject()->activeSelf());
    EXPECT_TRUE(timer->activeSelf());
    world.simulate(0.6f);
    EXPECT_EQ(panel->thirdRow->text, "2/10 CHECKPOINTS");
    ASSERT_NE(game.getCurrentLevel(), nullptr);
    EXPECT_EQ(panel->infoText->text, game.getCurrentLevel()->name);

    // A free flight afterwards: the information line still names the mission.
    GameObject::destroy(panel->gameObject());
    // The old panel has to be gone before build() makes another and points `panel` and `timer` at
    // the new objects.
    world.flushDestroys();
    game.gameMode = GameManager::GameMode::Try;
    build();
    world.simulate(0.6f);
    EXPECT_EQ(panel->thirdRow->text, "TEST DRIVE");
    // These are new text objects, so the name cannot be left over from the old panel's row. It
    // comes from the level still set in the game manager.
    EXPECT_EQ(panel->infoText->text, Levels::instance().getByIndex(0)->name);
}
