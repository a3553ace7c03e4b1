// The small widgets: the icon bar and the waypoint arrow.
#include <cmath>

#include "MenuFixture.h"
#include "menus/ProgressBarScript.h"
#include "menus/WaypointerScript.h"
#include "platform/MathUtil.h"
#include "progress/Keys.h"
#include "progress/Level.h"

namespace {

class WidgetsTest : public MenuTest {};

TEST_F(WidgetsTest, TheBarShowsIconsInProportion) {
    auto bar = [&](int icons) {
        GameObject* root = GameObject::create("Bar");
        for (int i = 0; i < icons; ++i) {
            // Nested and inactive icons count too, in hierarchy order.
            GameObject* holder = GameObject::create("Holder", root->transform());
            GameObject::create("ProgressIcon", holder->transform())->setActive(i % 2 == 0);
        }
        GameObject::create("Other", root->transform());
        return root->addComponent<ProgressBarScript>();
    };
    ProgressBarScript* ten = bar(10);
    ASSERT_EQ(ten->children.size(), 10u);
    struct Case {
        float percent;
        int shown;
    };
    for (const Case& c : {Case{35, 4}, Case{30, 3}, Case{0, 0}, Case{100, 10}, Case{250, 10}, Case{-5, 0}}) {
        ten->setProgressStatus(c.percent);
        EXPECT_EQ(ten->shownIcons(), c.shown) << c.percent << " %";
    }
    ProgressBarScript* five = bar(5);
    five->setProgressStatus(50.0f);
    EXPECT_EQ(five->shownIcons(), 3);
    EXPECT_TRUE(five->children[2]->gameObject()->activeSelf());
    five->setProgressStatus(5.0f, 0.0f);  // infinite: every icon
    EXPECT_EQ(five->shownIcons(), 5);
    five->setProgressStatus(0.0f, 0.0f);  // no number: none
    EXPECT_EQ(five->shownIcons(), 0);
}

class WaypointerTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        GameObject* o = GameObject::create("Waypointer");
        arrow = GameObject::create("Arrow", o->transform());
        pointer = o->addComponent<WaypointerScript>();
        Registry::vehicleCurrentPosition = {0.0f, 300.0f, 0.0f};
        Registry::cameraRotation = math::euler(0.0f, 0.0f, 0.0f);  // heading north
    }
    int missionOfType(Level::GameType type) {
        for (int id = 0; id < Levels::instance().getLevelCount(); ++id)
            if (Levels::instance().getByIndex(id)->gameType == type) return id;
        return -1;
    }
    void play(GameManager::GameMode mode, int missionId = -1) {
        game().gameMode = mode;
        game().currentLevel = missionId >= 0 ? Levels::instance().getByIndex(missionId) : nullptr;
    }
    // The arrow's bearing of the goal relative to the heading, after it has settled (degrees).
    float settledYaw() {
        frames(2.0f);
        return math::eulerAngles(pointer->transform()->localRotation()).y;
    }
    GameObject* arrow = nullptr;
    WaypointerScript* pointer = nullptr;
};

TEST_F(WaypointerTest, InAPlacedCheckpointMissionTheArrowIsLeftAsTheSceneMadeIt) {
    play(GameManager::GameMode::Mission, missionOfType(Level::GameType::CheckPoints));
    game().goalPosition = {500.0f, 0.0f, 0.0f};
    frames(1.0f);
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_EQ(pointer->transform()->localRotation(), math::kIdentity);
}

TEST_F(WaypointerTest, InARandomCheckpointLevelItHidesWithoutAGoalWhilePausedAndLookingBack) {
    const int id = missionOfType(Level::GameType::RandomCheckPoints);
    ASSERT_GE(id, 0);
    play(GameManager::GameMode::Mission, id);
    frame();
    EXPECT_FALSE(arrow->activeSelf());  // starts hidden, no ring born yet
    game().goalPosition = {1000.0f, 250.0f, 0.0f};
    frame();
    EXPECT_TRUE(arrow->activeSelf());
    // East of an aircraft heading north: a quarter turn round; the look from the goal to the aircraft
    // points west, 270 degrees.
    EXPECT_NEAR(settledYaw(), 270.0f, 1.0f);
    // The shared goal and aircraft position keep their heights.
    EXPECT_EQ(game().goalPosition.y, 250.0f);
    EXPECT_EQ(Registry::vehicleCurrentPosition.y, 300.0f);

    Time::setTimeScale(0.0f);
    frame();
    EXPECT_FALSE(arrow->activeSelf());
    Time::setTimeScale(1.0f);
    frame();
    EXPECT_TRUE(arrow->activeSelf());
    Registry::setInt(Keys::kIsBackCamera, 1);
    frame();
    EXPECT_FALSE(arrow->activeSelf());
    Registry::setInt(Keys::kIsBackCamera, 0);
    game().goalPosition = glm::vec3(0.0f);
    frame();
    EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(WaypointerTest, ALandingLevelStartsHiddenAndIsNeverTurned) {
    play(GameManager::GameMode::Mission, missionOfType(Level::GameType::FinalPosition));
    game().goalPosition = {500.0f, 0.0f, 0.0f};
    frames(1.0f);
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_EQ(pointer->transform()->localRotation(), math::kIdentity);
}

TEST_F(WaypointerTest, AContractPointsToItsDestinationAndFreeFlightToTheNearestIsland) {
    play(GameManager::GameMode::Job);
    game().jobDestinationPosition = {0.0f, 0.0f, 4000.0f};  // dead ahead
    game().nearestIslandPosition = {-800.0f, 0.0f, 0.0f};   // nearer, to the west
    EXPECT_NEAR(settledYaw(), 180.0f, 1.0f);
    EXPECT_TRUE(arrow->activeSelf());

    play(GameManager::GameMode::Free);
    EXPECT_NEAR(settledYaw(), 90.0f, 1.0f);
    game().nearestIslandPosition = glm::vec3(0.0f);  // far from every island
    frame();
    EXPECT_FALSE(arrow->activeSelf());

    // Try mode: left alone.
    arrow->setActive(true);
    play(GameManager::GameMode::Try);
    frames(0.5f);
    EXPECT_TRUE(arrow->activeSelf());
}

TEST_F(WaypointerTest, TheBearingIsRelativeToTheHeading) {
    play(GameManager::GameMode::Job);
    game().jobDestinationPosition = {0.0f, 0.0f, 4000.0f};
    Registry::cameraRotation = math::euler(0.0f, 90.0f, 0.0f);  // heading east: the goal is to the left
    EXPECT_NEAR(settledYaw(), 90.0f, 1.0f);
}

}  // namespace
