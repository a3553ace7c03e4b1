// Device input through SDL's event queue (synthetic events, no window): touches and their phases,
// the mouse as touch 0, keys, focus and the window-event subscribers.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

namespace {

// A fixed step of 20 ms, the same for each frame in these tests, so a phase can be checked by
// counting frames.
constexpr float kFrame = 1.0f / 50.0f;

// Each test gets its own world and input system. Helpers only queue an event in SDL; nothing
// reaches Input until frame() or pollEvents() runs, so several events queued in a row arrive as if
// they happened between two frames.
class InputEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        input_ = world_.addSystem(std::make_unique<InputSystem>());
        // The SDL queue is shared by the whole process. Events left over from an earlier test
        // would otherwise be read in this test's first frame.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void frame() { world_.frame(kFrame); }

    // Coordinates are SDL window pixels with y growing downwards. SDL_Event is a union, so only
    // the member that belongs to the type is filled: motion for a move, button for a press or
    // release.
    static void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        // SDL_PushEvent gives 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on error. A failed ASSERT here leaves only this helper, so the test
        // itself goes on.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    static void key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, counted from the
    // top-left, unlike the pixels that mouse() takes.
    static void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    static void window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    World world_;
    // Owned by world_, which took the unique_ptr in SetUp; this pointer is good only as long as
    // world_ is.
    InputSystem* input_ = nullptr;
};

TEST_F(InputEvents, MouseIsTouchZeroWithPhasesInTheirFrames) {
    // SDL counts from the top-left; touches from the bottom-left of the 1280x720 screen.
    mouse(SDL_MOUSEBUTTONDOWN, 100, 20);
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    // y is flipped: 720 - 20 = 700, while x stays as it is.
    EXPECT_EQ(Input::getTouch(0).position, glm::vec2(100, 700));
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    frame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButton(0));
    mouse(SDL_MOUSEMOTION, 130, 30);
    frame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    // The delta is taken after the flip: x 130 - 100 = 30, y 690 - 700 = -10, so moving down the
    // screen is negative.
    EXPECT_EQ(Input::getTouch(0).deltaPosition, glm::vec2(30, -10));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(130, 690));
    mouse(SDL_MOUSEBUTTONUP, 140, 30);
    frame();
    // A lifted touch is still listed for one frame, as Ended and at the place of the release, and
    // is gone in the frame after.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::getTouch(0).position, glm::vec2(140, 690));
    frame();
    EXPECT_EQ(Input::touchCount(), 0);

    // Without the button down the mouse moves but touches nothing; the right button is no touch.
    mouse(SDL_MOUSEMOTION, 10, 10);
    // SDL numbers the right button 3, but Input knows it as button 1.
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::getMouseButtonDown(1));
}

// A touch shows one phase per frame, so the four queued events are spread over four frames. Taking
// them all in the first frame would lose both clicks.
TEST_F(InputEvents, AClickBetweenTwoFramesIsBeganThenEnded) {
    mouse(SDL_MOUSEBUTTONDOWN, 50, 50);
    mouse(SDL_MOUSEBUTTONUP, 50, 50);
    mouse(SDL_MOUSEBUTTONDOWN, 60, 50);  // a second click before the next frame
    mouse(SDL_MOUSEBUTTONUP, 60, 50);
    const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                   TouchPhase::Ended};
    for (TouchPhase phase : expected) {
        frame();
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::getTouch(0).phase, phase) << touchPhaseName(Input::getTouch(0).phase);
    }
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputEvents, FingersAreTouchesFromOneInTheOrderTheyBegan) {
    finger(SDL_FINGERDOWN, 777, 0.5f, 0.25f);
    frame();
    finger(SDL_FINGERDOWN, 555, 0.1f, 0.9f);
    finger(SDL_FINGERMOTION, 777, 0.6f, 0.25f);
    frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).fingerId, 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    // 0.6 * 1280 = 768 across; y is flipped, so (1 - 0.25) * 720 = 540.
    EXPECT_NEAR(Input::getTouch(0).position.x, 768.0f, 0.01f);
    EXPECT_NEAR(Input::getTouch(0).position.y, 540.0f, 0.01f);
    EXPECT_EQ(Input::getTouch(1).fingerId, 2);
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Began);
    EXPECT_NEAR(Input::getTouch(1).position.y, 72.0f, 0.01f);
    finger(SDL_FINGERUP, 777, 0.6f, 0.25f);
    frame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Stationary);
    frame();
    // Once the ended touch is dropped, the remaining one moves to index 0 but keeps finger id 2.
    // Code that follows a finger must go by its id, not its index.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 2);
    // A new finger takes the lowest free id again.
    finger(SDL_FINGERDOWN, 999, 0.3f, 0.3f);
    frame();
    // The new finger gets id 1, freed by the first, yet comes second in the list because the list
    // keeps the order in which touches began.
    EXPECT_EQ(Input::getTouch(1).fingerId, 1);
}

TEST_F(InputEvents, KeyDownOnlyInItsFrame) {
    key(SDL_KEYDOWN, SDLK_c);
    frame();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::C));
    EXPECT_TRUE(Input::getKey(KeyCode::C));
    EXPECT_FALSE(Input::getKeyDown(KeyCode::V));
    key(SDL_KEYDOWN, SDLK_c, true);  // auto-repeat is not a new press
    frame();
    EXPECT_FALSE(Input::getKeyDown(KeyCode::C));
    EXPECT_TRUE(Input::getKey(KeyCode::C));
    key(SDL_KEYUP, SDLK_c);
    frame();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::C));
    EXPECT_FALSE(Input::getKey(KeyCode::C));
    frame();
    EXPECT_FALSE(Input::getKeyUp(KeyCode::C));

    // Pressed and released between two frames: down in one frame, up in the next.
    key(SDL_KEYDOWN, SDLK_v);
    key(SDL_KEYUP, SDLK_v);
    frame();
    // Both events were read in this frame, but the release is held back until the next one, so a
    // quick press is seen as down first.
    EXPECT_TRUE(Input::getKeyDown(KeyCode::V));
    EXPECT_FALSE(Input::getKeyUp(KeyCode::V));
    frame();
    EXPECT_FALSE(Input::getKeyDown(KeyCode::V));
    EXPECT_TRUE(Input::getKeyUp(KeyCode::V));

    // The phone's back button is Escape.
    key(SDL_KEYDOWN, SDLK_AC_BACK);
    frame();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
}

TEST_F(InputEvents, FocusLossCancelsTouchesAndReleasesKeys) {
    std::vector<Uint8> seen;
    int all = 0;
    // This subscriber is never removed, and its captured vector lives until the test ends, so both
    // must outlast the frames below.
    input_->onWindowEvent([&](const SDL_Event& e) {
        if (e.type == SDL_WINDOWEVENT) seen.push_back(e.window.event);
    });
    const int id = input_->onEvent([&](const SDL_Event&) { ++all; });
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    key(SDL_KEYDOWN, SDLK_LEFT);
    frame();
    EXPECT_TRUE(input_->hasFocus());
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    // The loss is read outside a frame and the focus is back before the next one. The cancelled
    // touch and the released key must still show in that frame, or game code would never learn of
    // them.
    input_->pollEvents();  // the app's loop reads events while no frame runs
    EXPECT_FALSE(input_->hasFocus());
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    frame();
    EXPECT_TRUE(input_->hasFocus());
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::getKeyUp(KeyCode::LeftArrow));
    EXPECT_EQ(seen, (std::vector<Uint8>{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}));
    // The press, the key, the focus loss and the focus gain make four events.
    EXPECT_EQ(all, 4);

    // The mouse button let go after the focus came back starts nothing new.
    mouse(SDL_MOUSEBUTTONUP, 10, 10);
    frame();
    EXPECT_EQ(Input::touchCount(), 0);

    input_->removeCallback(id);
    window(SDL_WINDOWEVENT_MINIMIZED);
    frame();
    EXPECT_FALSE(input_->hasFocus());
    // The mouse release was the fifth event; the minimise event came after the removal and is not
    // counted.
    EXPECT_EQ(all, 5) << "removed subscriber";
    window(SDL_WINDOWEVENT_RESTORED);
    frame();
    EXPECT_TRUE(input_->hasFocus());

    EXPECT_FALSE(input_->quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    frame();
    EXPECT_TRUE(input_->quitRequested());
}

TEST(InputFacade, NoInputSystemMeansNoInput) {
    World world;
    world.frame(kFrame);
    EXPECT_EQ(Input::touchCount(), 0);
    // An index past the end gives a default touch instead of reading outside the list.
    EXPECT_EQ(Input::getTouch(3).fingerId, 0);
    EXPECT_FALSE(Input::getKey(KeyCode::C));
    Input::setGyroEnabled(true);
    EXPECT_FALSE(Input::gyroEnabled());
    EXPECT_EQ(Input::deviceOrientation().roll, 0.0f);
    EXPECT_EQ(Input::controllerCount(), 0);
}

TEST(KeyNames, NamesRoundTripAndSpellingsAreAccepted) {
    // Walks each number from A up to but not including Count, so a key added to the enum needs a
    // name that fromName() maps back to that same key.
    for (int k = int(KeyCode::A); k < int(KeyCode::Count); ++k)
        EXPECT_EQ(KeyCodes::fromName(KeyCodes::name(KeyCode(k))), KeyCode(k)) << KeyCodes::name(KeyCode(k));
    EXPECT_EQ(KeyCodes::fromName("escape"), KeyCode::Escape);
    EXPECT_EQ(KeyCodes::fromName("left"), KeyCode::LeftArrow);
    EXPECT_EQ(KeyCodes::fromName("1"), KeyCode::Alpha1);
    EXPECT_EQ(KeyCodes::fromName("kazoo"), KeyCode::None);
}

}  // namespace
