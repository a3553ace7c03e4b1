// The windowed loop in this process, on SDL's offscreen video driver: while the window has lost focus
// no frame runs, and the first frame back counts a short time rather than the time away.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include <SDL.h>

#include "Run.h"
#include "app/AppHooks.h"
#include "app/Application.h"
#include "platform/World.h"

namespace {

using Clock = std::chrono::steady_clock;

void pushWindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
}

TEST(WindowedLoop, NoFramesRunWhileTheWindowIsAwayAndTheFirstFrameBackIsShort) {
    TempDir dir;
    AppOptions o;
    o.scene = "Scenes/sandbox";
    o.dataDir = dir.path().string();
    o.frames = 20;
    o.width = 320;
    o.height = 180;

    struct Seen {
        int frame;
        Clock::time_point wall;
        float dt;
    };
    std::vector<Seen> seen;
    std::thread comeBack;
    constexpr auto kAway = std::chrono::milliseconds(400);
    AppHooks::addRunEnd([&](World& w) -> std::optional<std::string> {
        seen.push_back({w.time().frameCount, Clock::now(), w.time().unscaledDeltaTime});
        if (w.time().frameCount == 10) {
            pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
            comeBack = std::thread([kAway] {
                std::this_thread::sleep_for(kAway);
                pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
            });
        }
        return std::nullopt;
    });
    const int code = Application(o).run();
    if (comeBack.joinable()) comeBack.join();
    AppHooks::clear();

    ASSERT_EQ(code, 0);
    ASSERT_EQ(seen.size(), 20u);
    // Frame 11 waited for the focus to come back...
    EXPECT_GE(seen[10].wall - seen[9].wall, kAway - std::chrono::milliseconds(20));
    // ...and counts at most a 60th of a second, not the time away.
    EXPECT_LE(seen[10].dt, 1.0f / 60.0f + 1e-6f);
    EXPECT_GT(seen[10].dt, 0.0f);
}

}  // namespace
