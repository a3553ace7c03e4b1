// The authored level content on the real archipelago: starts and finish zones stand on runways, and
// every checkpoint and birth place hangs clear of the ground with open air on the way between them.
#include <cmath>

#include "SessionFixture.h"
#include "content/world/WorldContent.h"
#include "platform/Layers.h"
#include "platform/physics/Physics.h"
#include "session/LevelFile.h"
#include "world/ObjectLoader.h"

namespace {
constexpr float kClearance =
    18.0f;  // m: a ring's centre above the ground below it (the ring is 18 m in radius)

class LevelPlacementTest : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        content = LevelFile::read(std::string(AEROLARK_SOURCE_DIR) + "/assets/world/levels.toml");
        WorldContent::registerAll();
        world.loadScene(WorldContent::kSceneName);
        ObjectLoader::holdEveryObject();  // every island, not only those the streaming would load
        world.simulate(0.05f);
    }
    // The solid surface below a point (the sea counts as 0), and whether it is a runway.
    static float groundBelow(const glm::vec3& p, bool* runway = nullptr) {
        RaycastHit hit;
        const bool found = Physics::raycast(glm::vec3(p.x, 3000.0f, p.z), glm::vec3(0, -1, 0), hit, 4000.0f,
                                            Physics::kAllLayers, false);
        if (runway) *runway = found && hit.gameObject()->layer() == Layers::id("Runway");
        return found ? std::max(hit.point.y, 0.0f) : 0.0f;
    }
    static bool openAir(const glm::vec3& a, const glm::vec3& b) {
        RaycastHit hit;
        // From a ring to the next, ignoring the first and last few metres (a ring may stand on a runway).
        const glm::vec3 d = b - a;
        const float len = glm::length(d);
        if (len < 60.0f) return true;
        const glm::vec3 u = d / len;
        return !Physics::raycast(a + u * 30.0f, u, hit, len - 60.0f, Physics::kAllLayers, false);
    }
    void check(const LevelLayout& l) {
        SCOPED_TRACE(l.where + " " + l.group + " " + std::to_string(l.id + 1));
        bool runway = false;
        const float startGround = groundBelow(l.start + glm::vec3(0, 1, 0), &runway);
        // "TAKEOFF 2" starts on the apron beside the runway; every other level on a runway.
        const bool apron = l.group == "TAKEOFF" && l.id == 1;
        EXPECT_EQ(runway, !apron) << "where the start stands";
        EXPECT_NEAR(startGround, l.start.y, 0.5f) << "the start stands on the ground";
        if (l.hasFinish) {
            groundBelow(l.finish, &runway);
            EXPECT_TRUE(runway) << "the finish zone lies on a runway";
        }
        for (size_t i = 0; i < l.checkpoints.size(); ++i) {
            EXPECT_GE(l.checkpoints[i].y - groundBelow(l.checkpoints[i]), kClearance)
                << "checkpoint " << i + 1;
            if (i > 0) {
                EXPECT_TRUE(openAir(l.checkpoints[i - 1], l.checkpoints[i]))
                    << "towards checkpoint " << i + 1;
            }
        }
        for (size_t i = 0; i < l.birthPlaces.size(); ++i)
            EXPECT_GE(l.birthPlaces[i].y - groundBelow(l.birthPlaces[i]), kClearance)
                << "birth place " << i + 1;
    }
    LevelContent content;
};
}  // namespace

TEST_F(LevelPlacementTest, EveryLevelStandsOnRunwaysAndFliesInOpenAir) {
    for (const LevelLayout& l : content.missions) check(l);
    for (const LevelLayout& l : content.lessons) check(l);
}
