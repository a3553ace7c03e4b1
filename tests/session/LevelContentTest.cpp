// The authored level content: assets/world/levels.toml reads and passes its checks, a broken file
// names the file, the level and the field, and every mission and lesson built into a game scene puts
// its start marker, aircraft, checkpoints and finish zone in place.
#include <set>

#include "SessionFixture.h"
#include "platform/Scenes.h"
#include "platform/Templates.h"
#include "progress/Level.h"
#include "session/CheckpointBornPositionScript.h"
#include "session/CheckpointScript.h"
#include "session/FinishPositionScript.h"
#include "session/LevelFile.h"
#include "session/SessionScene.h"

namespace {
// Built from the source directory fixed at compile time, so the tests find the file whatever
// directory they are run from.
const std::string kLevelsFile = std::string(AEROLARK_SOURCE_DIR) + "/assets/world/levels.toml";

// A file with one layout per level, each the smallest that passes; `patch` replaces the layout of
// mission 1.
std::string minimalFile(const std::string& mission1) {
    std::string text = "format = 1\n";
    for (int id = 0; id < 30; ++id) {
        // The level's own definition decides which fields its layout needs, so the generated file
        // follows when a mission changes its type or its number of checkpoints.
        const Level* level = Levels::instance().getByIndex(id);
        text += "[[missions]]\nid = " + std::to_string(id) + "\n";
        if (id == 0) {
            // The caller's text comes right after the id line and must bring every field itself,
            // start and heading included. That is how a test breaks one mission and leaves the
            // rest valid.
            text += mission1;
            continue;
        }
        text += "start = [0, 3, 0]\nheading = 0\n";
        if (level->gameType == Level::GameType::CheckPoints) {
            text += "checkpoints = [";
            // A needed count of 0 fixes no number, yet a checkpoint level must hold at least one,
            // hence the max. A count of 3 gives checkpoints at z = 100, 200 and 300; the comma
            // after the last is allowed in a TOML array.
            for (int i = 0; i < std::max(1, level->neededCheckpointsCount); ++i)
                text += "[0, 50, " + std::to_string(100 * (i + 1)) + "],";
            text += "]\n";
        } else if (level->gameType == Level::GameType::RandomCheckPoints) {
            // The two places lie 300 apart, inside the range of 250 to 350, so each is the other's
            // neighbour. Moving one or narrowing the range makes the layout fail its checks.
            text +=
                "birthPlaces = [[0, 50, 300], [0, 50, 600]]\nstarter = [0, 50, 0]\nneighbourDistance = [250, "
                "350]\n";
        } else {
            text += "finish = [0, 0, 900]\nfinishHeading = 0\n";
        }
    }
    for (const std::string& g : TrainingLevels::groupNames())
        for (int id = 0; id < 4; ++id) {
            const Level& lesson = (*TrainingLevels::instance().group(g))[size_t(id)];
            // Lesson ids start at 0 again in every group, so a lesson is identified by group and
            // id together.
            text += "[[lessons]]\ngroup = \"" + g + "\"\nid = " + std::to_string(id) +
                    "\nstart = [0, 3, 0]\nheading = 0\n";
            if (lesson.gameType == Level::GameType::CheckPoints) {
                text += "checkpoints = [";
                for (int i = 0; i < std::max(1, lesson.neededCheckpointsCount); ++i)
                    text += "[0, 50, " + std::to_string(100 * (i + 1)) + "],";
                text += "]\n";
            } else if (lesson.gameType == Level::GameType::RandomCheckPoints)
                text +=
                    "birthPlaces = [[0, 50, 300], [0, 50, 600]]\nstarter = [0, 50, 0]\nneighbourDistance = "
                    "[250, 350]\n";
            else
                text += "finish = [0, 0, 900]\nfinishHeading = 0\n";
        }
    return text;
}
// Mission 1 counts ten checkpoints, so the lambda, called on the spot, writes ten of them from z =
// 100 to 1000. It is the valid text that the broken cases extend or replace.
const std::string kGoodMission1 = "start = [0, 3, 0]\nheading = 0\ncheckpoints = [" + [] {
    std::string s;
    for (int i = 1; i <= 10; ++i) s += "[0, 50, " + std::to_string(i * 100) + "],";
    return s;
}() + "]\n";
}  // namespace

TEST_F(SessionTest, TheAuthoredLevelsReadAndPassTheirChecks) {
    const LevelContent content = LevelFile::read(kLevelsFile);
    EXPECT_EQ(content.missions.size(), 30u);
    EXPECT_EQ(content.lessons.size(), 12u);
    // The generated file has to pass untouched. Otherwise the tests that break one detail of it
    // could be reporting some other fault of the generator.
    EXPECT_NO_THROW(LevelFile::parse(minimalFile(kGoodMission1), "small.toml"));
}

TEST_F(SessionTest, ABrokenLevelFileNamesTheFileTheLevelAndTheField) {
    struct Case {
        std::string mission1;
        std::string message;
    };
    // Several rows also lack the ten checkpoints, yet expect a complaint about a single number.
    // The order is part of the contract: each field's value is checked as it is read, before the
    // layout is compared with its level.
    const Case cases[] = {
        {"start = [0, 3]\nheading = 0\n", "small.toml: field 'missions[0].start': expected 3 numbers (m)"},
        {"start = [0, 3, 0]\nheading = 0\n",
         "missions[0] (mission 1): a checkpoint level needs at least one checkpoint"},
        {"start = [0, 3, 0]\nheading = 0\ncheckpoints = [[0, 50, 100]]\n",
         "missions[0] (mission 1): holds 1 checkpoints, the level counts 10"},
        {kGoodMission1 + "speed = 3\n", "field 'missions[0].speed': unknown field"},
        {"start = [0, 3, 0]\nheading = nan\n", "field 'missions[0].heading': expected a number (degrees)"},
        {kGoodMission1 + "birthPlaces = [[0, 50, 300]]\nstarter = [0, 50, 0]\nneighbourDistance = [1, 2]\n",
         "birthPlaces belong to random checkpoint levels only"},
        // Every number finite as a float and in its range, every list bounded.
        {"start = [0, 3, 0]\nheading = -1e300\n",
         "field 'missions[0].heading': -1e+300 is too large to be read"},
        {"start = [0, -3, 0]\nheading = 0\n", "field 'missions[0].start': -3 is not from 0 to 10000 (m)"},
        {"start = [0, 3, 0]\nheading = 0\ncheckpoints = [[0, 50, 100], [0, 50, 1e6]]\n",
         "field 'missions[0].checkpoints[1]': 1000000 is not from -20000 to 20000 (m)"},
    };
    for (const Case& c : cases) {
        try {
            LevelFile::parse(minimalFile(c.mission1), "small.toml");
            // Reached only when parse accepts the broken text. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const LevelDataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // The largest id a file can hold is named as the level the player would see, one past it.
    for (const std::string& table :
         {std::string("[[missions]]\nid = 0\n"), std::string("group = \"TAKEOFF\"\nid = 0\n")}) {
        std::string text = minimalFile(kGoodMission1);
        // Cuts the final "0" and line break off the table and puts the largest 32-bit int in their
        // place.
        const std::string big = table.substr(0, table.size() - 2) + "2147483647\n";
        text.replace(text.find(table), table.size(), big);
        try {
            LevelFile::parse(text, "small.toml");
            ADD_FAILURE() << "accepted";
        } catch (const LevelDataError& e) {
            // The named level is the id plus one, 2147483648, which no longer fits a 32-bit int,
            // so the sum has to be made in a wider type to be printed right.
            EXPECT_NE(std::string(e.what()).find(" 2147483648): no "), std::string::npos) << e.what();
        }
    }
    // A random level whose place has no neighbour, and a missing mission.
    std::string text = minimalFile(kGoodMission1);
    const std::string lonely = "birthPlaces = [[0, 50, 300], [0, 50, 600]]";
    // find returns the first match, which is the first random mission, the one the message calls
    // mission 3. Moving its second place from z = 600 to 5000 puts the two 4700 apart, far outside
    // the neighbour range.
    text.replace(text.find(lonely), lonely.size(), "birthPlaces = [[0, 50, 300], [0, 50, 5000]]");
    EXPECT_THROW(
        {
            try {
                LevelFile::parse(text, "small.toml");
            } catch (const LevelDataError& e) {
                EXPECT_NE(std::string(e.what()).find("(mission 3): birthPlaces[0] has no neighbour"),
                          std::string::npos)
                    << e.what();
                // Passed on after the text is checked, so that EXPECT_THROW still sees the
                // exception and its type.
                throw;
            }
        },
        LevelDataError);
}

// Every mission and lesson of the authored file, built into a game scene and loaded as the menus do.
class EveryLevelTest : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        content = LevelFile::read(kLevelsFile);
        // Needs the content read above, and must run before a scene is built from it.
        SessionScene::defineTemplates(content);
        for (const auto& v : Vehicles::instance().all()) {
            const std::string n = v->name;
            // Bare objects replace the real aircraft: a name and the tag "Player" are all that
            // check looks for, and with no body they stay where the scene puts them. The name is
            // captured by value because the template is called long after this loop has ended.
            Templates::define("Planes/" + n, [n] {
                GameObject* o = GameObject::create(n);
                o->setTag("Player");
                return o;
            });
        }
        // Only stores the recipe; the scene is built at each loadScene. It keeps a pointer to
        // content, so content must stay alive and unchanged while scenes are loaded.
        Scenes::define("Test/Levels", [this] { SessionScene::build(&content); });
    }

    // Loads the scene for the level chosen in the game manager and checks what the level needs.
    void check(const Level& level, const LevelLayout& layout) {
        SCOPED_TRACE(level.name);
        world.loadScene("Test/Levels");
        // A few steps let the scripts of the new scene start, so that the aircraft, the rule and
        // the progress text exist before they are checked.
        world.simulate(0.1f);
        const auto markers = GameObject::findGameObjectsWithTag("StartPosition");
        ASSERT_EQ(markers.size(), 1u);
        EXPECT_TRUE(math::equal(markers[0]->transform()->position(), layout.start));
        GameObject* aircraft = GameObject::findWithTag("Player");
        ASSERT_NE(aircraft, nullptr);
        EXPECT_EQ(aircraft->name(), level.vehicleName);
        // The aircraft is placed 2 m above its start marker.
        EXPECT_TRUE(math::equal(aircraft->transform()->position(), layout.start + glm::vec3(0, 2, 0)));

        int checkpoints = 0, finishes = 0;
        for (GameObject* o : world.objects()) {
            // Only active objects are in play. Counting the others would spoil the exact numbers
            // expected below.
            if (!o->activeInHierarchy()) continue;
            const bool checkpoint = o->getComponent<CheckpointScript>() != nullptr;
            const bool finish = o->getComponent<FinishPositionScript>() != nullptr;
            checkpoints += checkpoint;
            finishes += finish;
            // Detection volumes: an aircraft flying through one fast must not count it as ground.
            if (checkpoint || finish) {
                EXPECT_EQ(o->layerName(), "PlayerDetector") << o->name();
            }
        }
        const AbstractType* rule = GameManager::gameTypeHandler.get();
        switch (level.gameType) {
            case Level::GameType::CheckPoints:
                EXPECT_GE(checkpoints, 1);
                // 0 means that the level fixes no number, so only the minimum of one applies.
                if (level.neededCheckpointsCount > 0) {
                    EXPECT_EQ(checkpoints, level.neededCheckpointsCount);
                }
                // The rule must have found the same checkpoints in the scene as the loop above; a
                // lower total would end the level early.
                EXPECT_EQ(rule->totalCount(), checkpoints);
                break;
            case Level::GameType::RandomCheckPoints:
                EXPECT_EQ(checkpoints, 1) << "the starter's first checkpoint";
                EXPECT_EQ(game().checkPointInfo, "0/" + std::to_string(level.neededCheckpointsCount));
                break;
            case Level::GameType::FinalPosition:
                EXPECT_EQ(finishes, 1);
                // Checkpoints on the way to a finish are optional, so no minimum is asked; with
                // none, both sides are 0.
                EXPECT_EQ(rule->totalCount(), checkpoints);
                break;
        }
        EXPECT_FALSE(game().isGameFinished) << "nothing is won or lost at the start";
    }
    LevelContent content;
};

TEST_F(EveryLevelTest, EveryMissionStartsInPlace) {
    for (int id = 0; id < 30; ++id) {
        // A fresh manager for each level, so that neither the outcome nor the rule of the previous
        // one carries over. Mode and level are set before check, because loading the scene begins
        // the play with them.
        GameManager::resetForTests();
        game().gameMode = GameManager::GameMode::Mission;
        game().currentLevel = Levels::instance().getByIndex(id);
        check(*game().currentLevel, *content.mission(id));
    }
}

TEST_F(EveryLevelTest, EveryLessonStartsInPlace) {
    for (const std::string& g : TrainingLevels::groupNames())
        for (int id = 0; id < 4; ++id) {
            GameManager::resetForTests();
            game().gameMode = GameManager::GameMode::Training;
            // Must come before getByIndex, which takes only an id and looks it up in the current
            // group.
            TrainingLevels::instance().setGroup(g);
            game().currentLevel = TrainingLevels::instance().getByIndex(id);
            check(*game().currentLevel, *content.lesson(g, id));
        }
}
