/*
 * Checks how game time drives fixed steps, calls scheduled by name and coroutine routines. Each
 * test advances a World of its own with frame() or simulate() and then reads the counters or
 * journal lines its components left behind. Times are chosen just before and just after a due
 * moment, and a time scale of 0 separates what follows game time from what follows real time.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace {

struct StepCase {
    float frameTime;
    int frames;
    std::vector<int> stepsPerFrame;
};

TEST(Time, FixedStepsPerFrameFollowTheAccumulator) {
    // The step is 0.02 s, so frames of 0.01 s run a step only every second time.
    const std::vector<StepCase> cases = {
        {0.02f, 3, {1, 1, 1}}, {0.01f, 4, {0, 1, 0, 1}},
        {0.05f, 2, {2, 3}},  // 0.05, then 0.01 carried + 0.05
        {1.0f, 1, {8}},      // clamped to 0.25 s, then capped at 8 steps
        {0.0f, 2, {0, 0}},
    };
    for (const auto& c : cases) {
        // A new World for each row, so that time carried over in one row does not count in the
        // next.
        World w;
        std::vector<int> got;
        for (int i = 0; i < c.frames; ++i) {
            w.frame(c.frameTime);
            got.push_back(Time::fixedStepsThisFrame());
        }
        EXPECT_EQ(got, c.stepsPerFrame) << "frame time " << c.frameTime;
    }
}

TEST(Time, ScaleZeroStopsFixedStepsButNotFrames) {
    Journal j;
    World w;
    auto* r = GameObject::create("R")->addComponent<Recorder>(j, "r");
    w.frame(0.02f);
    Time::setTimeScale(0.0f);
    const float before = Time::time();
    w.simulate(1.0f, 0.02f);
    // Only the first frame ran a step; the 1.0 / 0.02 = 50 frames at scale 0 raised the updates to
    // 51 but added no game time.
    EXPECT_EQ(r->fixedUpdates, 1);
    EXPECT_EQ(r->updates, 51);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::time(), before);
    EXPECT_GT(Time::unscaledTime(), 1.0f);
    Time::setTimeScale(2.0f);
    w.frame(0.02f);
    // At scale 2 the 0.02 s frame counts as 0.04 s, which is two more steps.
    EXPECT_EQ(r->fixedUpdates, 3);
}

TEST(Time, DeltaTimeInsideAFixedStepIsTheStep) {
    World w;
    struct Probe : Component {
        float seen = 0;
        void fixedUpdate() override { seen = Time::deltaTime(); }
    };
    auto* p = GameObject::create("P")->addComponent<Probe>();
    // One step of 0.02 s fits and 0.01 s is carried over; after the frame deltaTime() reads the
    // frame's own 0.03 s again.
    w.frame(0.03f);
    EXPECT_FLOAT_EQ(p->seen, 0.02f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.03f);
}

TEST(Schedule, OnceAndRepeatingCallsCountGameTimeWithoutDrift) {
    Journal j;
    World w;
    auto* r = GameObject::create("R")->addComponent<Recorder>(j, "r");
    r->invoke("ping", 0.5f);
    r->invokeRepeating("tick", 0.1f, 0.3f);
    // Stops at 0.48 s, short of the 0.5 s delay; the next 0.04 s goes past it to 0.52 s.
    w.simulate(0.48f, 0.02f);
    EXPECT_EQ(j.count("r.ping"), 0);
    w.simulate(0.04f, 0.02f);
    EXPECT_EQ(j.count("r.ping"), 1);
    // Ticks at 0.1, 0.4, 0.7, ..., 2.8 within 3 s: 10 calls, whatever the frame time.
    w.simulate(3.0f - 0.52f, 0.07f);
    EXPECT_EQ(j.count("r.tick"), 10);
    EXPECT_TRUE(r->isInvoking("tick"));
    r->cancelInvoke("tick");
    EXPECT_FALSE(r->isInvoking("tick"));
    // Without the cancel, this second would bring the ticks due at 3.1, 3.4 and 3.7 s.
    w.simulate(1.0f, 0.02f);
    EXPECT_EQ(j.count("r.tick"), 10);
}

TEST(Schedule, DelayCountsFromTheFrameOfTheCall) {
    Journal j;
    World w;
    struct Caller : Component {
        Recorder* target = nullptr;
        void update() override {
            if (Time::frameCount() == 50) target->invoke("ping", 0.5f);
        }
    };
    auto* o = GameObject::create("O");
    auto* r = o->addComponent<Recorder>(j, "r");
    o->addComponent<Caller>()->target = r;
    // Due at 1.0 + 0.5 = 1.5 s, so the count is still 0 at 1.48 s and 1 at 1.52 s.
    w.simulate(1.0f + 0.48f, 0.02f);  // the call is made at 1.0 s
    EXPECT_EQ(j.count("r.ping"), 0);
    w.simulate(0.04f, 0.02f);
    EXPECT_EQ(j.count("r.ping"), 1);
}

TEST(Schedule, PausedGameHoldsCallsButADueCallStillRuns) {
    Journal j;
    World w;
    auto* r = GameObject::create("R")->addComponent<Recorder>(j, "r");
    Time::setTimeScale(0.0f);
    r->invoke("ping", 0.1f);
    // A zero delay is already due and needs no game time to pass, while the 0.1 s delay waits
    // until the scale is back at 1.
    r->invoke("tick", 0.0f);
    w.simulate(2.0f, 0.02f);
    EXPECT_EQ(j.count("r.ping"), 0);
    EXPECT_EQ(j.count("r.tick"), 1);
    Time::setTimeScale(1.0f);
    w.simulate(0.12f, 0.02f);
    EXPECT_EQ(j.count("r.ping"), 1);
}

TEST(Schedule, CallsGoOnWhileInactiveAndStopWithTheComponent) {
    Journal j;
    World w;
    auto* o = GameObject::create("O");
    auto* r = o->addComponent<Recorder>(j, "r");
    r->invokeRepeating("tick", 0.0f, 0.1f);
    r->invoke("nonexistent", 0.0f);
    o->setActive(false);
    w.simulate(0.35f, 0.02f);
    // Ticks at 0, 0.1, 0.2 and 0.3 s, although the object was made inactive before the first
    // frame.
    EXPECT_EQ(j.count("r.tick"), 4);
    GameObject::destroy(o);
    w.simulate(1.0f, 0.02f);
    EXPECT_EQ(j.count("r.tick"), 4);
    // Neither the destroyed component's repeating call nor the one with an unknown name stays
    // queued.
    EXPECT_EQ(w.scheduler().size(), 0u);
}

TEST(Schedule, ReplacedSceneDropsItsCalls) {
    Journal j;
    Scenes::define("Test/scheduled", [&] {
        auto* r = GameObject::create("R")->addComponent<Recorder>(j, "r");
        r->invoke("ping", 1.0f);
    });
    Scenes::define("Test/empty", [] {});
    World w;
    w.loadScene("Test/scheduled");
    w.simulate(0.5f, 0.02f);
    w.loadScene("Test/empty");
    w.simulate(2.0f, 0.02f);
    EXPECT_EQ(j.count("r.ping"), 0);
}

TEST(Messages, NamedMessageReachesEveryComponentThatKnowsIt) {
    Journal j;
    World w;
    auto* o = GameObject::create("O");
    o->addComponent<Recorder>(j, "a");
    o->addComponent<Recorder>(j, "b");
    EXPECT_TRUE(o->sendMessage("ping"));
    EXPECT_FALSE(o->sendMessage("unknown"));
    EXPECT_EQ(j.count("a.ping") + j.count("b.ping"), 2);
}

// Runs up to its first co_await as soon as it is started. The journal is taken by reference and
// written to after each wait, so it must outlive the routine.
Routine waitThenMark(Journal& j, float gameSeconds, float realSeconds) {
    j.add("begun");
    co_await WaitForSeconds(gameSeconds);
    j.add("game-wait-over");
    co_await WaitForRealSeconds(realSeconds);
    j.add("real-wait-over");
    co_await NextFrame();
    j.add("done");
}

TEST(Routines, GameWaitsHoldAtScaleZeroRealWaitsGoOn) {
    Journal j;
    World w;
    auto* r = GameObject::create("R")->addComponent<Recorder>(j, "r");
    r->startRoutine(waitThenMark(j, 0.5f, 0.5f));
    EXPECT_EQ(j.lines.back(), "begun");
    Time::setTimeScale(0.0f);
    w.simulate(1.0f, 0.02f);
    EXPECT_EQ(j.count("game-wait-over"), 0);
    Time::setTimeScale(1.0f);
    w.simulate(0.52f, 0.02f);
    EXPECT_EQ(j.count("game-wait-over"), 1);
    Time::setTimeScale(0.0f);
    // 0.6 s of real time covers the 0.5 s wait and leaves frames for the NextFrame step, all at
    // scale 0.
    w.simulate(0.6f, 0.02f);
    EXPECT_EQ(j.count("real-wait-over"), 1);
    EXPECT_EQ(j.count("done"), 1);
}

TEST(Routines, StopWithTheirObject) {
    Journal j;
    World w;
    auto* o = GameObject::create("O");
    auto* r = o->addComponent<Recorder>(j, "r");
    r->startRoutine(waitThenMark(j, 0.1f, 0.0f));
    o->setActive(false);
    w.simulate(1.0f, 0.02f);
    EXPECT_EQ(j.count("game-wait-over"), 0);
    // Deactivating the object drops its routines, unlike the scheduled calls above, which go on.
    EXPECT_EQ(w.routines().size(), 0u);
}

}  // namespace
