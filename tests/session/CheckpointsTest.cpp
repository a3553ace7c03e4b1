// Checkpoints, random checkpoints and finish zones on real Bullet bodies: a placed checkpoint counts
// once, random checkpoints are born one after another at neighbouring places, and a finish zone
// completes only once the aircraft rests in it pointing along it.
#include <cmath>

#include "SessionFixture.h"
#include "platform/MathUtil.h"
#include "platform/Templates.h"
#include "session/CheckpointBornPositionScript.h"
#include "session/CheckpointScript.h"
#include "session/FinishPositionScript.h"

namespace {
constexpr const char* kCheckpoint = "Test/Checkpoint";
constexpr float kCheckpointTime = 2.0f;  // s, the template's own timeToAdd

void defineCheckpointTemplate() {
    Templates::define(kCheckpoint, [] {
        GameObject* o = GameObject::create("Checkpoint");
        o->addComponent<BoxCollider>(glm::vec3(30, 30, 4))->setIsTrigger(true);
        o->addComponent<CheckpointScript>()->timeToAdd = kCheckpointTime;
        return o;
    });
}

// Publishes the aircraft's speed every physics step, as the flight model does, and remembers the
// fastest speed at which the play was found finished.
class SpeedProbe : public Component {
  public:
    Rigidbody* body = nullptr;
    float speedAtWin = -1.0f;

  protected:
    void fixedUpdate() override {
        PilotPanelScript::speedometerValue = glm::length(body->velocity());
        AircraftState::current().speedometerValue = PilotPanelScript::speedometerValue;
        if (GameManager::instance().isGameFinished && speedAtWin < 0.0f)
            speedAtWin = PilotPanelScript::speedometerValue;
    }
};

std::vector<CheckpointScript*> liveCheckpoints(World& world) {
    std::vector<CheckpointScript*> out;
    for (GameObject* o : world.objects())
        if (auto* c = o->getComponent<CheckpointScript>(); c && !c->passed) out.push_back(c);
    return out;
}
}  // namespace

class CheckpointTest : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        defineCheckpointTemplate();
    }
    // A body flying at a fixed velocity without gravity, with a second collider like an aircraft's wing.
    GameObject* flyer(glm::vec3 at, glm::vec3 velocity, const std::string& layer = "Player") {
        GameObject* o = playerBox(at);
        o->setLayer(layer);
        GameObject* wing = GameObject::create("Wing", o->transform());
        wing->setLayer(layer);
        wing->transform()->setLocalPosition({0, 0, 0.5f});
        wing->addComponent<BoxCollider>(glm::vec3(8, 0.3f, 1));
        auto* body = o->getComponent<Rigidbody>();
        body->setUseGravity(false);
        body->setVelocity(velocity);
        return o;
    }
};

TEST_F(CheckpointTest, APlacedCheckpointPassedTwiceCountsOnce) {
    beginMission(0);  // "1 - CheckPoints": no time per checkpoint
    Ref<GameObject> first = Templates::instantiate(kCheckpoint, {0, 50, 0}, glm::quat(1, 0, 0, 0));
    Templates::instantiate(kCheckpoint, {0, 50, 400}, glm::quat(1, 0, 0, 0));
    world.simulate(0.05f);
    EXPECT_EQ(game().checkPointInfo, "0/2");
    EXPECT_EQ(game().goalPosition, glm::vec3(0, 50, 400)) << "the latest checkpoint is the goal";

    // Something on another layer flies through: nothing.
    flyer({0, 50, -30}, {0, 0, 40}, "Default");
    world.simulate(1.5f);
    EXPECT_EQ(game().checkPointInfo, "0/2");

    GameObject* aircraft = flyer({0, 50, -30}, {0, 0, 40});
    world.simulate(1.5f);
    EXPECT_EQ(game().checkPointInfo, "1/2") << "two colliders of one aircraft, one pass";
    EXPECT_EQ(Registry::getInt("doRadarRefresh"), 1);
    aircraft->getComponent<Rigidbody>()->setVelocity({0, 0, -40});  // and back through it
    world.simulate(1.5f);
    EXPECT_EQ(game().checkPointInfo, "1/2");
    EXPECT_EQ(sounds.count(SessionSounds::checkPointSound), 1);
    EXPECT_FALSE(first) << "a passed checkpoint vanishes";
    EXPECT_EQ(game().timerTime, 210.0f + kCheckpointTime);
    EXPECT_FALSE(game().isGameFinished);
}

TEST_F(CheckpointTest, RandomCheckpointsAreBornOneAfterAnotherAtNeighbours) {
    beginMission(2);  // "3 - Random CheckPoints": 3 needed, 50 s at the start and per checkpoint
    // Six birth places on a ring of 300 m, each the neighbour of the two beside it (300 m away); a starter in
    // the middle.
    constexpr int kPlaces = 6;
    constexpr float kRadius = 300.0f;
    std::vector<GameObject*> ring;
    for (int i = 0; i < kPlaces; ++i) {
        const float a = float(i) * 6.2831853f / kPlaces;
        GameObject* o = GameObject::create("Birth" + std::to_string(i));
        o->transform()->setPosition({kRadius * std::sin(a), 80.0f, kRadius * std::cos(a)});
        ring.push_back(o);
    }
    for (int i = 0; i < kPlaces; ++i) {
        auto* born = ring[i]->addComponent<CheckpointBornPositionScript>();
        born->checkpointPrefab = kCheckpoint;
        born->nearPositions = {ring[(i + 1) % kPlaces], ring[(i + kPlaces - 1) % kPlaces]};
    }
    GameObject* starter = GameObject::create("Starter");
    starter->transform()->setPosition({0, 80, 0});
    auto* start = starter->addComponent<CheckpointBornPositionScript>();
    start->checkpointPrefab = kCheckpoint;
    start->isStarter = true;
    for (GameObject* o : ring) start->nearPositions.push_back(o);

    GameObject* aircraft = flyer({0, 500, 0}, {0, 0, 0});
    world.simulate(0.1f);
    glm::vec3 previous = starter->transform()->position();
    for (int pass = 0; pass < 3; ++pass) {
        const auto live = liveCheckpoints(world);
        ASSERT_EQ(live.size(), 1u) << "one random checkpoint at a time";
        const glm::vec3 at = live[0]->transform()->position();
        const float step = glm::distance(at, previous);
        EXPECT_GT(step, 0.8f * kRadius) << "pass " << pass;
        EXPECT_LT(step, 1.2f * kRadius) << "pass " << pass;
        EXPECT_EQ(game().goalPosition, at);
        previous = at;
        aircraft->transform()->setPosition(at);  // fly into it
        world.simulate(0.1f);
    }
    EXPECT_EQ(game().checkPointInfo, "3/3");
    EXPECT_TRUE(game().isGameFinished);
    EXPECT_EQ(game().winCount(), 1);
    EXPECT_EQ(game().timerTime, 50.0f + 3 * (50.0f + kCheckpointTime));
}

TEST_F(CheckpointTest, ABirthPlaceWithoutNeighboursEndsTheChain) {
    beginMission(2);
    GameObject* lonely = GameObject::create("Lonely");
    auto* born = lonely->addComponent<CheckpointBornPositionScript>();
    born->checkpointPrefab = kCheckpoint;
    born->isStarter = true;
    world.simulate(0.1f);
    EXPECT_TRUE(liveCheckpoints(world).empty());
}

class FinishZoneTest : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        beginMission(4);  // "5 - Landing": no placed checkpoints, the first right "finish" wins
        staticBox("Runway", {0, -1, 0}, {60, 2, 600});
        zone = staticBox("FinishZone", {0, 2, 100}, {40, 4, 60}, true)->addComponent<FinishPositionScript>();
        aircraft = playerBox({0, 0.52f, 80});
        game().currentVehicleTransform = aircraft->transform();
        probe = aircraft->addComponent<SpeedProbe>();
        probe->body = aircraft->getComponent<Rigidbody>();
    }
    FinishPositionScript* zone = nullptr;
    GameObject* aircraft = nullptr;
    SpeedProbe* probe = nullptr;
};

TEST_F(FinishZoneTest, CompletesOnlyOnceTheAircraftRestsInIt) {
    PilotPanelScript::speedometerValue = 5.0f;
    probe->body->setVelocity({0, 0, 5});  // enters at 5 m/s and slides to a stop inside
    world.simulate(0.2f);
    EXPECT_FALSE(game().isGameFinished);
    world.simulate(3.0f);
    ASSERT_TRUE(game().isGameFinished);
    EXPECT_EQ(game().winCount(), 1);
    EXPECT_GE(probe->speedAtWin, 0.0f);
    EXPECT_LT(probe->speedAtWin, zone->maxSpeed);
}

TEST_F(FinishZoneTest, MustPointAlongTheZone) {
    struct Case {
        float heading;  // degrees from the zone's forward axis
        bool finishes;
    };
    for (const Case c : {Case{20.0f, false}, Case{-16.0f, false}, Case{180.0f, false}, Case{14.0f, true}}) {
        aircraft->transform()->setRotation(math::euler(0, c.heading, 0));
        probe->body->setVelocity(glm::vec3(0.0f));
        probe->body->setAngularVelocity(glm::vec3(0.0f));
        world.simulate(0.5f);
        EXPECT_EQ(game().isGameFinished, c.finishes) << c.heading << " degrees";
    }
}

TEST_F(FinishZoneTest, IgnoresOtherLayersAndFinishedPlays) {
    aircraft->setLayer("Default");
    world.simulate(0.5f);
    EXPECT_FALSE(game().isGameFinished);
    aircraft->setLayer("Player");
    game().doDeathAction(GameManager::DeathReason::BAD_LANDING);
    world.simulate(0.5f);
    EXPECT_EQ(game().winCount(), 0);
}
