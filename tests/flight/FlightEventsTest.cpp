// What the flight model tells the rest of the game, one way: the events it queues (touch-downs, water,
// hits, the end of a crash with its reason) in their order and at their time, the published aircraft
// state, and the wind from the source it was handed. No session listens here: the case reads the queue.
#include <vector>

#include "FlightFixture.h"
#include "progress/Level.h"

using Kind = FlightEvent::Kind;
using Reason = DeathReason;

class FlightEventsTest : public FlightTest {
  protected:
    FlightEventsTest() : FlightTest(false) {}

    // Every event queued so far, kinds only.
    std::vector<Kind> kinds() {
        heard = FlightEvents::drain();
        std::vector<Kind> out;
        for (const FlightEvent& e : heard) out.push_back(e.kind);
        return out;
    }

    // An airborne aircraft 6 m above a ground box, held at `velocity` until it is grounded or damaged.
    TestPlaneScript* descendOnto(const std::string& name, const std::string& layer, const glm::vec3& velocity,
                                 bool trigger = false) {
        makeGround(name, layer, {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 4000.0f}, trigger);
        TestPlaneScript* plane = makePlane({0.0f, 100.0f, 0.0f});
        takeToAir(plane, {0.0f, 6.0f, 0.0f});
        FlightEvents::clear();
        pace->velocity = velocity;
        pace->active = true;
        EXPECT_GE(stepUntil([&] {
                      return plane->grounded() || plane->damaged() ||
                             plane->gameObject()->layerName() == "PlayerDamaged";
                  }),
                  0);
        pace->active = false;
        return plane;
    }

    std::vector<FlightEvent> heard;
};

TEST_F(FlightEventsTest, TouchDownsAndHardLandingsInOrder) {
    struct Case {
        const char* layer;
        glm::vec3 velocity;
        std::vector<Kind> atContact;  // queued by the contact's step
        Reason reason;                // of the crash that ends the flight 0.2 s later, if any
    };
    const Case cases[] = {
        {"Runway", {0.0f, -5.0f, 60.0f}, {Kind::TouchDown}, Reason::UNKOWN},
        {"Default", {0.0f, -10.0f, 50.0f}, {Kind::TouchDown}, Reason::UNKOWN},
        {"Runway", {0.0f, -5.0f, 70.0f}, {}, Reason::BAD_LANDING_RUNWAY},
        {"Default", {0.0f, -13.0f, 50.0f}, {}, Reason::BAD_LANDING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layer << " " << c.velocity.z << " m/s, sink " << -c.velocity.y);
        TestPlaneScript* plane = descendOnto("Ground", c.layer, c.velocity);
        EXPECT_EQ(kinds(), c.atContact);
        if (!c.atContact.empty()) {
            EXPECT_EQ(heard[0].onRunway, std::string(c.layer) == "Runway");
            EXPECT_NEAR(heard[0].speed, glm::length(c.velocity), 0.5f);
        }
        body->setVelocity(glm::vec3(0.0f));  // it rests where it touched down
        world.simulate(0.3f, Time::kFixedDeltaTime);
        const bool crashed = c.reason != Reason::UNKOWN;
        EXPECT_EQ(kinds(), crashed ? std::vector<Kind>{Kind::Crash} : std::vector<Kind>{});
        if (crashed) {
            EXPECT_EQ(heard[0].reason, c.reason);
        }
        EXPECT_EQ(plane->damaged(), crashed);
        for (GameObject* o : world.objects()) GameObject::destroy(o);
        world.flushDestroys();
        pace = GameObject::create("Pace")->addComponent<Pace>();
    }
}

TEST_F(FlightEventsTest, WaterFastCrashesAtOnceSlowEndsAfterTheDelay) {
    struct Case {
        float forward;  // m/s along z, with 5 m/s of sink
        Reason reason;
    };
    for (const Case& c : {Case{24.5f, Reason::WATER_CRASH}, Case{14.1f, Reason::WATER}}) {
        SCOPED_TRACE(testing::Message() << c.forward << " m/s");
        descendOnto("WaterCollider", "Default", {0.0f, -5.0f, c.forward}, true);
        EXPECT_EQ(kinds(), std::vector<Kind>{Kind::Water});
        world.simulate(0.1f, Time::kFixedDeltaTime);
        EXPECT_TRUE(kinds().empty()) << "the end comes 0.2 s after the contact";
        world.simulate(0.15f, Time::kFixedDeltaTime);
        ASSERT_EQ(kinds(), std::vector<Kind>{Kind::Crash});
        EXPECT_EQ(heard[0].reason, c.reason);
        EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeAll);  // frozen before it is told
        for (GameObject* o : world.objects()) GameObject::destroy(o);
        world.flushDestroys();
        pace = GameObject::create("Pace")->addComponent<Pace>();
    }
}

TEST_F(FlightEventsTest, ABuildingHitIsToldOnceAndCrashesOnlyWhenTooFast) {
    struct Case {
        float speed;  // m/s into the wall, in the air (fatal above 28)
        bool crash;
    };
    for (const Case& c : {Case{25.0f, false}, Case{30.0f, true}}) {
        SCOPED_TRACE(testing::Message() << c.speed << " m/s");
        makeGround("Building", "Default", {0.0f, 20.0f, 30.0f}, {40.0f, 40.0f, 10.0f});
        TestPlaneScript* plane = makePlane({0.0f, 10.0f, 0.0f});
        takeToAir(plane, {0.0f, 20.0f, 0.0f});
        FlightEvents::clear();
        pace->velocity = {0.0f, 0.0f, c.speed};
        pace->active = true;
        stepUntil([&] { return plane->damaged() || plane->grounded(); }, 60);
        pace->active = false;
        EXPECT_EQ(kinds(), std::vector<Kind>{Kind::BuildingHit});
        world.simulate(0.3f, Time::kFixedDeltaTime);
        const std::vector<Kind> later = kinds();
        if (c.crash) {
            ASSERT_FALSE(later.empty());
            EXPECT_EQ(later.back(), Kind::Crash);
            EXPECT_EQ(heard.back().reason, Reason::HIT_CRASH_IN_AIR);
        }
        for (Kind k : later) EXPECT_NE(k, Kind::TouchDown) << "a hit is no touch-down";
        for (GameObject* o : world.objects()) GameObject::destroy(o);
        world.flushDestroys();
        pace = GameObject::create("Pace")->addComponent<Pace>();
    }
}

TEST_F(FlightEventsTest, PublishedStateFollowsTheAircraft) {
    EXPECT_FALSE(AircraftState::current().present);
    TestPlaneScript* plane = makePlane({3.0f, 10.0f, 0.0f});
    takeToAir(plane, {3.0f, 120.0f, 0.0f});
    pace->velocity = {0.0f, 0.0f, 40.0f};
    pace->active = true;
    world.frame(Time::kFixedDeltaTime);
    const AircraftState& s = AircraftState::current();
    EXPECT_TRUE(s.present);
    EXPECT_FALSE(s.grounded);
    EXPECT_FALSE(s.damaged);
    EXPECT_EQ(s.position, plane->transform()->position());
    EXPECT_FLOAT_EQ(s.altitude, plane->transform()->position().y);
    EXPECT_FLOAT_EQ(s.speedometerValue, PilotPanelScript::speedometerValue);
    EXPECT_NEAR(s.speedometerValue, 40.0f, 0.5f);
    plane->setIsGrounded();  // as a contact does, between two frame updates
    EXPECT_TRUE(s.grounded);
    plane->doDestroy(1);
    EXPECT_TRUE(s.damaged);
}

TEST_F(FlightEventsTest, TheWindComesOnlyFromTheSourceHandedIn) {
    DayTimeModel::instance().setWindForTests({1.0f, 0.0f, 0.0f});
    auto sideForceAfterAStep = [&](bool withSource) {
        TestPlaneScript* plane = makePlane({0.0f, 100.0f, 0.0f});
        takeToAir(plane, {0.0f, 200.0f, 0.0f});
        if (!withSource) plane->windSource.reset();
        body->setVelocity(glm::vec3(0.0f));
        world.frame(Time::kFixedDeltaTime);
        const float vx = body->velocity().x;
        GameObject::destroy(plane->gameObject());
        world.flushDestroys();
        return vx;
    };
    EXPECT_GT(sideForceAfterAStep(true), 0.0f);   // the weather's wind pushes along +x
    EXPECT_EQ(sideForceAfterAStep(false), 0.0f);  // no source: still air, whatever the weather says
}

namespace {

// A windy lesson's aircraft is pushed the way its level's wind blows (90 percent: up to 90 along x
// and z), one step after another as the wind eases between targets; in still air nothing pushes it.
TEST_F(FlightEventsTest, ALevelsOwnWindPushesTheAircraftTheWayItBlows) {
    DayTimeModel::resetForTests();  // the weather as it blows, not the fixture's still air
    Level storm(3, "Storm lesson", Level::GameType::FinalPosition);
    storm.windPercent = 90;
    TestPlaneScript* plane = makePlane({0.0f, 100.0f, 0.0f});
    takeToAir(plane, {0.0f, 200.0f, 0.0f});
    plane->windSource = std::make_shared<LevelWind>(&storm);
    float agreeing = 0.0f;
    for (int i = 0; i < 50; ++i) {
        body->setVelocity(glm::vec3(0.0f));
        world.frame(Time::kFixedDeltaTime);
        const glm::vec3 wind = DayTimeModel::instance().currentWindVector;
        const glm::vec2 pushed(body->velocity().x, body->velocity().z), blown(wind.x, wind.z);
        ASSERT_GT(glm::length(blown), 0.0f);
        agreeing += glm::dot(glm::normalize(pushed), glm::normalize(blown));
    }
    EXPECT_GT(agreeing / 50.0f, 0.99f);

    Level calm(0, "Calm lesson", Level::GameType::FinalPosition);
    plane->windSource = std::make_shared<LevelWind>(&calm);
    body->setVelocity(glm::vec3(0.0f));
    world.frame(Time::kFixedDeltaTime);
    EXPECT_EQ(glm::vec2(body->velocity().x, body->velocity().z), glm::vec2(0.0f));
}

}  // namespace
