// Scripted input: the file format, its errors, and scripted touches, keys and tilts arriving in the
// frames they are due, through the same Input facade as device input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

namespace {

// With 20 ms frames, times in the scripts turn into frame counts: 0.04 s is two frames.
constexpr float kFrame = 1.0f / 50.0f;

// A world whose input system plays one script. Input is a static facade that takes no world, so
// the tests keep a single run alive at a time.
struct ScriptedRun {
    World world;
    InputSystem* input;
    explicit ScriptedRun(const std::string& json) {
        InputSystem::Options o;
        // Leaves SDL's event queue unread, so real devices and events pushed by other tests cannot
        // mix with the script.
        o.useSdl = false;
        input = world.addSystem(std::make_unique<InputSystem>(o));
        std::string error;
        auto script = InputScript::parse(json, "test.json", error);
        // A script that does not parse marks the test as failed and prints the reason, but the run
        // goes on without a script, so the checks after it may fail too.
        EXPECT_TRUE(script) << error;
        if (script) input->setScript(std::move(*script));
    }
    // The phase of the touch with `id` this frame, or "-" when there is none.
    std::string phase(int id) const {
        for (const Touch& t : Input::touches())
            if (t.fingerId == id) return touchPhaseName(t.phase);
        return "-";
    }
};

// A touch begins in the frame it is due and ends once its hold has passed. A hold of 0.06 s from
// frame 1 is three frames, so it ends in frame 4; a tap with no hold ends in the next frame.
TEST(InputScript, TouchesArriveAsPhasesInTheirFrames) {
    struct Case {
        const char* name;
        const char* event;
        std::vector<std::string> phases;  // frames 1, 2, ...
    } cases[] = {
        {"tap by frame", R"({"frame": 2, "touch": {"x": 10, "y": 20}})", {"-", "Began", "Ended", "-"}},
        {"tap by time", R"({"at": 0.04, "tap": [10, 20]})", {"-", "Began", "Ended", "-"}},
        {"hold",
         R"({"frame": 1, "touch": {"x": 10, "y": 20, "hold": 0.06}})",
         {"Began", "Stationary", "Stationary", "Ended", "-"}},
        {"slide",
         R"({"frame": 1, "touch": {"nx": 0.5, "ny": 0.5, "hold": 0.04, "to": {"nx": 0.75, "ny": 0.5}}})",
         {"Began", "Moved", "Ended", "-"}},
    };
    for (const Case& c : cases) {
        ScriptedRun run(std::string(R"({"events": [)") + c.event + "]}");
        std::vector<std::string> seen;
        // Index 0 stands for frame 1, since the phase is read after the frame has run.
        for (size_t f = 0; f < c.phases.size(); ++f) {
            run.world.frame(kFrame);
            seen.push_back(run.phase(1));
        }
        EXPECT_EQ(seen, c.phases) << c.name;
        // The last listed frame is one after the lift, so by then the script must have nothing
        // left to play.
        EXPECT_TRUE(run.input->scriptFinished()) << c.name;
    }

    // The slide goes from the middle of the 1280x720 screen to three quarters across.
    ScriptedRun slide(
        R"({"events": [{"frame": 1, "touch": {"nx": 0.5, "ny": 0.5, "hold": 0.04, "to": {"nx": 0.75, "ny": 0.5}}}]})");
    slide.world.frame(kFrame);
    EXPECT_EQ(Input::getTouch(0).position, glm::vec2(640, 360));
    slide.world.frame(kFrame);
    // The slide takes 0.04 s, two frames. After one of them it is halfway: 640 + (960 - 640) / 2 =
    // 800.
    EXPECT_NEAR(Input::getTouch(0).position.x, 800.0f, 0.5f);
    slide.world.frame(kFrame);
    // The end point, 0.75 * 1280 = 960, is reached in the very frame the touch ends.
    EXPECT_NEAR(Input::getTouch(0).position.x, 960.0f, 0.5f);
}

// Touches without an id are numbered from 1, while a script may ask for id 0, the one the mouse
// has in device input. The holds of one second, 50 frames, keep the first two down while the third
// begins.
TEST(InputScript, TwoTouchesAndTheirIds) {
    ScriptedRun run(R"({"events": [
        {"frame": 1, "touch": {"x": 1, "y": 1, "hold": 1}},
        {"frame": 2, "touch": {"x": 2, "y": 2, "hold": 1}},
        {"frame": 2, "touch": {"x": 3, "y": 3, "id": 0}}]})");
    run.world.frame(kFrame);
    run.world.frame(kFrame);
    ASSERT_EQ(Input::touchCount(), 3);
    EXPECT_EQ(Input::getTouch(0).fingerId, 1);
    EXPECT_EQ(Input::getTouch(1).fingerId, 2);
    // The list goes by when touches began, not by id, so id 0 comes last here.
    EXPECT_EQ(Input::getTouch(2).fingerId, 0);
    EXPECT_EQ(Input::getTouch(2).phase, TouchPhase::Began);
}

TEST(InputScript, TouchOnANamedObjectUsesTheLocator) {
    ScriptedRun run(R"({"events": [
        {"frame": 1, "tap": "StartButton"},
        {"frame": 3, "tap": {"object": "Hidden"}}]})");
    // Turns an object's name into a screen position, or nothing when it is not on screen. It must
    // be set before the frame in which a named tap is due.
    run.input->setObjectLocator([](const std::string& name) -> std::optional<glm::vec2> {
        if (name == "StartButton") return glm::vec2(320, 200);
        return std::nullopt;
    });
    // The log's recent lines outlive a single test; without this an old message could satisfy the
    // check at the end.
    Log::clearRecent();
    run.world.frame(kFrame);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).position, glm::vec2(320, 200));
    run.world.frame(kFrame);
    // Frame 3, when the second tap is due. The first tap has ended and gone, so a count of 0 shows
    // that the unknown name made no touch; the script logs it and carries on.
    run.world.frame(kFrame);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Log::recentContains("events[1]: no on-screen object named \"Hidden\""));
}

TEST(InputScript, KeysTiltsAndTheGyroscope) {
    ScriptedRun run(R"({"events": [
        {"frame": 1, "key": "C"},
        {"frame": 1, "key": {"name": "Escape", "hold": 0.04}},
        {"frame": 1, "gyro": true},
        {"frame": 2, "tilt": {"roll": -30, "pitch": 10, "over": 0.1}},
        {"frame": 10, "recentre": true},
        {"frame": 11, "gyro": false}]})");
    run.world.frame(kFrame);  // 1
    EXPECT_TRUE(Input::getKeyDown(KeyCode::C));
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::gyroEnabled());
    run.world.frame(kFrame);  // 2
    // A key without a hold is released one frame after its press; the Escape key, held for 0.04 s,
    // follows in frame 3.
    EXPECT_TRUE(Input::getKeyUp(KeyCode::C));
    EXPECT_TRUE(Input::getKey(KeyCode::Escape));
    EXPECT_FLOAT_EQ(Input::deviceOrientation().roll, 0.0f) << "the tilt starts from level";
    run.world.frame(kFrame);  // 3: 0.02 s of 0.1 s
    // One frame of 0.02 s is a fifth of the 0.1 s the tilt takes: -30 * 0.02 / 0.1 = -6.
    EXPECT_NEAR(Input::deviceOrientation().roll, -6.0f, 0.01f);
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Escape));
    // The tilt is complete in frame 7, five frames after its start, and the later frames show that
    // it then stays put.
    for (int f = 4; f <= 9; ++f) run.world.frame(kFrame);
    EXPECT_NEAR(Input::deviceOrientation().roll, -30.0f, 0.01f);
    EXPECT_NEAR(Input::deviceOrientation().pitch, 10.0f, 0.01f);
    run.world.frame(kFrame);  // 10
    // Re-centring makes the held attitude the new level, so the roll reads exactly 0 with no
    // fading back.
    EXPECT_EQ(Input::deviceOrientation().roll, 0.0f);
    run.world.frame(kFrame);  // 11
    EXPECT_FALSE(Input::gyroEnabled());
    EXPECT_TRUE(run.input->scriptFinished());
}

// Each message names the event by its index from 0 and then the field. The large whole numbers are
// chosen for what narrowing would do: 4294967297 is 2^32 + 1 and would wrap to 1, a valid frame,
// while 2147483648 is one more than a 32-bit int can hold.
TEST(InputScript, BrokenScriptsNameTheFileAndField) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"{", "test.json: not valid JSON"},
        {R"([])", "test.json: events: the file must be an object"},
        {R"({"events": [{"touch": [1, 2]}]})", "events[0]: needs exactly one of \"at\""},
        {R"({"events": [{"at": 1, "frame": 2, "key": "C"}]})", "events[0]: needs exactly one of \"at\""},
        {R"({"events": [{"at": -1, "key": "C"}]})", "events[0].at: must not be negative"},
        {R"({"events": [{"at": 1, "key": "C"}, {"at": 2, "key": "Kazoo"}]})",
         "events[1].key: unknown key \"Kazoo\""},
        {R"({"events": [{"at": 1}]})", "events[0]: needs exactly one of \"touch\""},
        {R"({"events": [{"at": 1, "key": "C", "tap": [1, 2]}]})",
         "events[0]: needs exactly one of \"touch\""},
        {R"({"events": [{"at": 1, "touch": {"x": 3}}]})", "events[0].touch: needs both \"x\" and \"y\""},
        {R"({"events": [{"at": 1, "touch": {"x": 3, "y": "up"}}]})", "events[0].touch.y: must be a number"},
        {R"({"events": [{"at": 1, "touch": {"x": 3, "y": 4, "hold": -2}}]})",
         "events[0].touch.hold: must not be negative"},
        {R"({"events": [{"at": 1, "touch": {"x": 3, "y": 4, "to": [1]}}]})",
         "events[0].touch.to: a point is [x, y]"},
        {R"({"events": [{"frame": 0, "gyro": true}]})", "events[0].frame: must be a whole number from 1"},
        {R"({"events": [{"at": 1, "gyro": "yes"}]})", "events[0].gyro: must be true or false"},
        {R"({"events": [{"at": 1, "tilt": {"roll": "left"}}]})", "events[0].tilt.roll: must be a number"},
        // Numbers a double cannot hold are named by their field, not thrown past the reader.
        {R"({"events": [{"at": 1, "key": "C"}, {"at": 1e400, "key": "C"}]})",
         "events[1].at: a number out of range"},
        {R"({"events": [{"at": 1, "tap": [1, -1e400]}]})", "events[0].tap[1]: a number out of range"},
        {R"({"events": [{"at": 1e300, "key": "C"}]})", "events[0].at: 1e+300 is not from 0 to 1000000"},
        {R"({"events": [{"at": 1, "tilt": {"roll": 1000}}]})",
         "events[0].tilt.roll: 1000 is not from -180 to 180"},
        // Whole numbers checked before they are narrowed to an int.
        {R"({"events": [{"frame": 4294967297, "gyro": true}]})",
         "events[0].frame: must be a whole number from 1"},
        {R"({"events": [{"frame": 18446744073709551615, "gyro": true}]})",
         "events[0].frame: must be a whole number"},
        {R"({"events": [{"at": 1, "touch": {"x": 3, "y": 4, "id": 2147483648}}]})",
         "events[0].touch.id: must be a whole number from 0"},
        {R"({"events": [{"at": 1, "touch": {"x": 3, "y": 4, "id": -1}}]})",
         "events[0].touch.id: must be a whole number from 0"},
        {R"({"events": [{"at": 1, "recentre": false}]})", "events[0].recentre: must be true"},
        {R"({"events": [{"at": 1, "recentre": "yes"}]})", "events[0].recentre: must be true"},
        // A misspelt field is refused, not ignored.
        {R"({"events": [{"at": 1, "touch": {"x": 3, "y": 4, "hodl": 2}}]})",
         "events[0].touch.hodl: unknown field"},
        {R"({"events": [{"at": 1, "key": "C", "when": 2}]})", "events[0].when: unknown field"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::parse(c.text, "test.json", error)) << c.text;
        // Looks for the expected text anywhere in the error, so a message may say more than the
        // table does.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << "\n  gave: " << error;
    }

    InputSystem input(InputSystem::Options{false});
    std::string error;
    // A file that cannot be read is reported like a bad script: a false result and an error that
    // names the path.
    EXPECT_FALSE(input.loadScript("/nonexistent/aerolark-input.json", error));
    EXPECT_NE(error.find("/nonexistent/aerolark-input.json"), std::string::npos) << error;
}

// A hundred thousand touches going down in one frame, each on the lowest free id, and all lifted the
// next: each id is found in constant time, so this is quick (the ids once took a scan each).
TEST(InputScript, ManyTouchesAtOnceAllArriveAndLift) {
    constexpr int kTouches = 100000;
    std::string text = R"({"events": [)";
    // The comma goes before each event but the first, as JSON allows none after the last.
    for (int i = 0; i < kTouches; ++i) text += std::string(i ? "," : "") + R"({"frame": 1, "tap": [1, 2]})";
    text += "]}";
    ScriptedRun run(text);
    run.world.frame(kFrame);
    ASSERT_EQ(Input::touchCount(), kTouches);
    EXPECT_EQ(Input::getTouch(0).fingerId, 1);
    // Ids are handed out in script order from 1, so the last of the touches has an id equal to
    // their number.
    EXPECT_EQ(Input::getTouch(kTouches - 1).fingerId, kTouches);
    EXPECT_EQ(Input::getTouch(kTouches - 1).phase, TouchPhase::Began);
    run.world.frame(kFrame);
    EXPECT_EQ(Input::getTouch(kTouches - 1).phase, TouchPhase::Ended);
    run.world.frame(kFrame);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(run.input->scriptFinished());
}

// Ids freed by lifted touches are handed out again lowest first, past the ids a script chose.
TEST(InputScript, FreedTouchIdsAreReusedLowestFirst) {
    // In frame 1 the first two touches take ids 1 and 2 and the third asks for 3. The one with a
    // hold of 0 is lifted in frame 2, which frees id 1 well before the two touches of frame 4
    // begin.
    ScriptedRun run(R"({"events": [
        {"frame": 1, "touch": {"x": 1, "y": 1, "hold": 0}},
        {"frame": 1, "touch": {"x": 1, "y": 1, "hold": 1}},
        {"frame": 1, "touch": {"x": 1, "y": 1, "hold": 1, "id": 3}},
        {"frame": 4, "touch": {"x": 1, "y": 1, "hold": 1}},
        {"frame": 4, "touch": {"x": 1, "y": 1, "hold": 1}}]})");
    for (int f = 1; f <= 4; ++f) run.world.frame(kFrame);
    std::vector<int> began;
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Began) began.push_back(t.fingerId);
    // The first new touch takes the freed 1; the next must skip 2 and 3, which are held for 50
    // frames, and gets 4.
    EXPECT_EQ(began, (std::vector<int>{1, 4})) << "1 was lifted, 2 and 3 are still down";
}

// Keeps the documentation and the parser in step: a change to the format that breaks the README's
// example fails here.
TEST(InputScript, TheReadmeExampleIsAValidScript) {
    // The example in src/platform/input/README.md, between its ```json fences.
    const char* source = AEROLARK_SOURCE_DIR;
    std::ifstream in(std::filesystem::path(source) / "src/platform/input/README.md");
    ASSERT_TRUE(in);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto begin = text.find("```json\n");
    ASSERT_NE(begin, std::string::npos);
    // The opening fence, with its line break, is 8 characters long. Searching from behind it keeps
    // the search from finding that same fence as the closing one.
    const auto end = text.find("```", begin + 8);
    std::string error;
    auto script = InputScript::parse(text.substr(begin + 8, end - begin - 8), "README.md", error);
    ASSERT_TRUE(script) << error;
    EXPECT_GE(script->actions().size(), 6u);
}

}  // namespace
