// Job positions and homes as the game scene has them: triggers on "PlayerDetector" with the real job
// and home scripts, an aircraft box on the layer "Player" flown into them, and the radar tags they
// show; the purchase of a home with the process killed at each of its writes.
#include <sys/wait.h>

#include "../progress/KilledAtWrite.h"
#include "../support/TempDir.h"
#include "SessionFixture.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/MeshRenderer.h"
#include "session/HomePositionScript.h"
#include "session/JobPositionScript.h"

namespace {

using Mode = GameManager::GameMode;

class PlacesTest : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        game().gameMode = Mode::Free;
        game().awakeGame();
        Registry::setSelectedVehicle("Beech Baron");  // contract multiplier 1.2
    }
    // A job position as the world builds it: a 40 m trigger standing on the ground.
    JobPositionScript* jobPlace(const std::string& name, glm::vec3 at, std::vector<Job> jobs) {
        GameObject* o = GameObject::create(name);
        o->setTag(JobPositionScript::kActiveTag);
        o->setLayer("PlayerDetector");
        o->transform()->setPosition(at);
        o->addComponent<BoxCollider>(glm::vec3(40.0f), glm::vec3(0, 20, 0))->setIsTrigger(true);
        auto* job = o->addComponent<JobPositionScript>();
        job->jobs = std::move(jobs);
        return job;
    }
    HomePositionScript* homePlace(const std::string& name, glm::vec3 at, int price) {
        GameObject* o = GameObject::create(name);
        o->setTag(HomePositionScript::kForSaleTag);
        o->setLayer("PlayerDetector");
        o->transform()->setPosition(at);
        o->addComponent<BoxCollider>(glm::vec3(30.0f), glm::vec3(0, 15, 0))->setIsTrigger(true);
        auto* home = o->addComponent<HomePositionScript>();
        home->price = price;
        return home;
    }
    // Into the middle of a place's trigger, for a few physics steps.
    void flyInto(GameObject* aircraft, const Component* place) {
        aircraft->transform()->setPosition(place->transform()->position() + glm::vec3(0, 15, 0));
        world.simulate(0.1f);
    }
    void flyAway(GameObject* aircraft) {
        aircraft->transform()->setPosition({0, 500, -9000});
        world.simulate(0.1f);
    }
    std::string tag(const Component* c) { return c->gameObject()->tag(); }
};

TEST_F(PlacesTest, AContractFromTriggerToTriggerAndHomesOffMeanwhile) {
    JobPositionScript* harbour = jobPlace(
        "Harbour Job", {0, 0, 0}, {{"Mail to IA", 25, "IA Job"}, {"Round the bay", 7, "Harbour Job"}});
    JobPositionScript* ia = jobPlace("IA Job", {3000, 0, 0}, {{"Back", 10, "Harbour Job"}});
    JobPositionScript* fort = jobPlace("Fort Job", {-3000, 0, 0}, {{"Back", 10, "Harbour Job"}});
    HomePositionScript* villa = homePlace("Harbour Villa", {0, 0, 3000}, 100);
    GameObject* aircraft = playerBox({0, 500, -9000});
    world.simulate(1.2f);
    const int money = PlayerModel::instance().money();

    flyInto(aircraft, harbour);
    EXPECT_TRUE(pages.has("showTakeAJobPanel"));
    EXPECT_EQ(game().currentJobPosition.get(), harbour);
    game().startJob(harbour->jobs[0]);
    ASSERT_EQ(game().gameMode, Mode::Job);

    // At once, not a second later: a home entered now opens nothing.
    EXPECT_TRUE(villa->disabled);
    flyInto(aircraft, villa);
    EXPECT_FALSE(pages.has("showHomeBuyPanel 100"));
    // In the first second the other positions still bear the active tag; the manager ignores them.
    flyInto(aircraft, fort);
    EXPECT_EQ(game().gameMode, Mode::Job);
    world.simulate(1.0f);
    EXPECT_EQ(tag(fort), JobPositionScript::kInactiveTag);
    EXPECT_EQ(tag(harbour), JobPositionScript::kInactiveTag);
    EXPECT_EQ(tag(ia), JobPositionScript::kActiveTag);
    flyAway(aircraft);
    flyInto(aircraft, fort);  // inactive: it does not even reach the manager
    EXPECT_EQ(game().gameMode, Mode::Job);
    EXPECT_EQ(PlayerModel::instance().money(), money);

    flyInto(aircraft, ia);
    EXPECT_EQ(PlayerModel::instance().money(), money + 30);  // 25 x 1.2
    EXPECT_EQ(game().gameMode, Mode::Free);
    EXPECT_FALSE(villa->disabled) << "homes react again once the contract ends";
    world.simulate(1.0f);
    for (const JobPositionScript* j : {harbour, ia, fort}) EXPECT_EQ(tag(j), JobPositionScript::kActiveTag);
    flyInto(aircraft, villa);
    EXPECT_TRUE(pages.has("showHomeBuyPanel 100"));

    // A contract whose destination is the position it was taken at: delivered on re-entering it.
    flyAway(aircraft);
    flyInto(aircraft, harbour);
    game().startJob(harbour->jobs[1]);
    world.simulate(1.0f);
    EXPECT_EQ(tag(harbour), JobPositionScript::kActiveTag) << "the destination stays open";
    flyAway(aircraft);
    flyInto(aircraft, harbour);
    EXPECT_EQ(PlayerModel::instance().money(), money + 30 + 8);  // 7 x 1.2 = 8.4
    EXPECT_EQ(game().contractsStarted(), 2);
    EXPECT_EQ(game().contractsCompleted(), 2);
    EXPECT_EQ(game().contractEarnings(), 38);
}

TEST_F(PlacesTest, AHomesLookTagAndAnimation) {
    auto material = [](float r) { return Material::makeLit({r, 0, 0, 1}); };
    PlayerModel::instance().markHomeBought("Old House");
    HomePositionScript* homes[2] = {};
    const char* names[2] = {"Old House", "New House"};
    for (int i = 0; i < 2; ++i) {
        GameObject* o = GameObject::create(names[i]);
        o->transform()->setPosition({float(i) * 100.0f, 0, 0});
        o->addComponent<BoxCollider>(glm::vec3(30.0f))->setIsTrigger(true);
        GameObject* iconObject = GameObject::create("Icon", o->transform());
        auto* icon = iconObject->addComponent<MeshRenderer>();
        o->addComponent<Animator>(std::make_shared<AnimatorController>());
        // Fields as the scene sets them, before the component is created.
        auto* h = o->addComponent<HomePositionScript>();
        h->icon = icon;
        h->homeMaterial = material(0.1f);
        h->ownedHomeMaterial = material(0.9f);
        h->price = 5000;
        h->setup();
        homes[i] = h;
    }
    EXPECT_EQ(tag(homes[0]), HomePositionScript::kOwnedTag);
    EXPECT_EQ(homes[0]->icon->material, homes[0]->ownedHomeMaterial);
    EXPECT_EQ(tag(homes[1]), HomePositionScript::kForSaleTag);
    EXPECT_EQ(homes[1]->icon->material, homes[1]->homeMaterial);
    EXPECT_EQ(Registry::getInt("doRadarRefresh"), 1);

    // Bought with exactly its price: 0 left, the owned look and tag at once.
    PlayerModel::instance().setMoney(5000);
    game().enterHomePositionEvent(homes[1]);
    EXPECT_TRUE(game().buyHome());
    EXPECT_EQ(PlayerModel::instance().money(), 0);
    EXPECT_EQ(tag(homes[1]), HomePositionScript::kOwnedTag);
    EXPECT_EQ(homes[1]->icon->material, homes[1]->ownedHomeMaterial);

    // The animation runs only within 5000 m of the aircraft.
    Registry::vehicleCurrentPosition = {-50, 0, 4999.5f};
    world.simulate(1.1f);
    EXPECT_TRUE(homes[0]->thisAnimator->enabled()) << "4999.75 m";
    EXPECT_FALSE(homes[1]->thisAnimator->enabled()) << "5001.75 m";
}

TEST_F(PlacesTest, NoJobsOrHomesInMissions) {
    beginMission(0);
    JobPositionScript* job = jobPlace("Harbour Job", {0, 0, 0}, {{"Mail", 25, "Harbour Job"}});
    HomePositionScript* home = homePlace("Villa", {0, 0, 100}, 10);
    const Ref<GameObject> jobObject(job->gameObject()), homeObject(home->gameObject());
    world.simulate(0.1f);
    EXPECT_FALSE(jobObject);
    EXPECT_FALSE(homeObject);
}

// The purchase spends the price and marks the home in one transaction: a process killed at any write
// leaves both or neither (it used to take the price and leave the home for sale).
TEST_F(PlacesTest, AHomeIsBoughtWholeOrNotAtAllWhateverTheWriteTheProcessDiesAt) {
    TempDir dir;
    Store::close();
    ASSERT_TRUE(Store::open(dir.path()));
    resetSessionSingletons();
    PlayerModel::instance().setMoney(20000);
    bool sawAll = false, sawNothing = false;
    for (int n = 1; n < 10; ++n) {
        const int status = runKilledAtWrite(
            dir.path(), n,
            [this] {
                game().gameMode = Mode::Free;
                HomePositionScript* home = homePlace("Harbour Villa", {0, 0, 0}, 12000);
                game().enterHomePositionEvent(home);
                game().buyHome();
            },
            resetSessionSingletons);
        ASSERT_TRUE(Store::open(dir.path()));
        resetSessionSingletons();
        const bool paid = PlayerModel::instance().money() == 8000;
        const bool owned = PlayerModel::instance().isHomeBought("Harbour Villa");
        EXPECT_TRUE((paid && owned) || (!paid && !owned && PlayerModel::instance().money() == 20000))
            << "killed at write " << n << ": paid " << paid << ", owned " << owned;
        sawAll = sawAll || (paid && owned);
        sawNothing = sawNothing || !paid;
        if (WIFEXITED(status)) break;
    }
    EXPECT_TRUE(sawNothing);
    EXPECT_TRUE(sawAll);
    Store::close();
}

}  // namespace
