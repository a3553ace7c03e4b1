/*
 * Checks that the player's progress survives restarts, killed processes, damaged stored values and
 * failed transactions. The model is a singleton over the Store: its first instance() call sets up
 * a new installation or takes over what is stored, and later changes are written through. Tests
 * therefore compare the model with the store, and restart the game to see what a next run would
 * read. When the start itself is under test, stored values must be planted before instance(). Real
 * restarts and kills use a forked child and a store in a temporary directory.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "../services/Fakes.h"
#include "ProgressFixture.h"
#include "platform/GameObject.h"
#include "platform/MathUtil.h"
#include "platform/World.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreBackend.h"
#include "progress/Keys.h"
#include "services/PlayServiceUtilScript.h"
#include "services/ServiceProviders.h"

namespace {

class PlayerModelTest : public ProgressTest {};

// The angle between two rotations in degrees.
float degreesBetween(const glm::quat& a, const glm::quat& b) {
    return math::angle(a, b);
}

TEST_F(PlayerModelTest, ANewInstallation) {
    EXPECT_EQ(Store::getInt(Keys::kOwnMoney), 0);  // nothing until the model exists
    // This first call does the whole set-up: money, the starting vehicles 0 and 1, the install
    // date taken from the clock and the first-run flag.
    PlayerModel& p = PlayerModel::instance();
    EXPECT_EQ(p.money(), 50000);
    EXPECT_EQ(Store::getInt(Keys::kOwnMoney), 50000);
    EXPECT_EQ(Store::getInt(Keys::kPlayerFirstRun), 1);
    EXPECT_EQ(Store::getInt(Keys::vehicleIsBought(0)), 1);
    EXPECT_EQ(Store::getInt(Keys::vehicleIsBought(1)), 1);
    EXPECT_EQ(Store::getInt(Keys::vehicleIsBought(2)), 0);
    EXPECT_EQ(Store::getString(Keys::kGameStartDatetime), "2026-12-23 14:05:09");
    EXPECT_EQ(p.getInstallDate(), t0());
    EXPECT_FALSE(p.isHomeBought("Capital Island"));
    EXPECT_TRUE(math::isZero(p.getSavedPosition()));
    EXPECT_EQ(p.getSavedRotation(), math::kIdentity);
    EXPECT_EQ(p.getSavedHomeName(), "Capital Island");
    EXPECT_EQ(p.getStars(0), 0);
    EXPECT_EQ(p.getTrainingCurrentLevelByGroup("TAKEOFF"), 0);
    EXPECT_EQ(p.achievedMission(), 0);
    EXPECT_EQ(p.playerRank(), 0);
    EXPECT_EQ(p.getMaxMoney(), 1000000);
}

TEST_F(PlayerModelTest, NoSecondSetUpAfterARealRestart) {
    TempDir dir;
    // An open SQLite connection must not be carried across a fork, so the store is closed first
    // and each process opens its own.
    Store::close();
    const pid_t pid = fork();
    if (pid == 0) {
        Log::setQuiet(true);
        Store::open(dir.path());
        PlayerModel::instance().spendMoney(1000);
        // The verdict travels in the exit code, because a test failure recorded in the child would
        // not reach the parent. _exit() also keeps the child from running on into the other tests
        // or the exit handlers.
        _exit(PlayerModel::instance().money() == 49000 ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    ASSERT_TRUE(Store::open(dir.path()));
    // The clock is three days on, so a second set-up would show as a changed install date.
    Clock::set(t0().addDays(3));
    Log::clearRecent();
    PlayerModel& p = PlayerModel::instance();
    EXPECT_EQ(p.money(), 49000);
    EXPECT_EQ(p.getInstallDate(), t0());  // the install date does not move
    EXPECT_FALSE(Log::recentContains("first run set up"));
}

TEST_F(PlayerModelTest, AFirstRunKilledHalfWayLeavesNothingAndIsDoneAgainWhole) {
    // Each n from 1 to 5 must end in a kill, so the set-up makes at least five writes, and even
    // the fifth still comes before the commit.
    for (int n = 1; n <= 5; ++n) {
        TempDir dir;
        const int status = runKilledAtWrite(dir.path(), n, [] { PlayerModel::instance(); });
        ASSERT_TRUE(WIFSIGNALED(status)) << n;
        ASSERT_TRUE(Store::open(dir.path()));
        // Checked before instance() is called, since that call writes these keys itself.
        for (auto key : {Keys::kPlayerFirstRun, Keys::kGameStartDatetime, Keys::kOwnMoney})
            EXPECT_FALSE(Store::hasKey(key)) << key << " after write " << n;
        EXPECT_FALSE(Store::hasKey(Keys::vehicleIsBought(0))) << n;
        resetProgressSingletons();
        EXPECT_EQ(PlayerModel::instance().money(), 50000);
        EXPECT_EQ(Store::getInt(Keys::vehicleIsBought(1)), 1);
        EXPECT_EQ(Store::getInt(Keys::kPlayerFirstRun), 1);
    }
}

TEST_F(PlayerModelTest, TheFirstRunSetUpNeverRunsOverProgress) {
    // A store that holds progress keeps it, whatever its first-run flag reads: missing, text, or 0.
    const std::function<void()> flags[] = {
        [] {},
        [] { Store::setString(Keys::kPlayerFirstRun, "yes"); },
        [] { Store::setInt(Keys::kPlayerFirstRun, 0); },
    };
    const std::function<void()> progress[] = {
        [] { Store::setInt(Keys::kOwnMoney, 1234); },
        [] { Store::setString(Keys::kGameStartDatetime, "2025-06-01 10:00:00"); },
        [] { Store::setInt(Keys::vehicleIsBought(7), 1); },
        [] { Store::setInt(Keys::levelStarsCount(3), 2); },
        [] { Store::setInt(Keys::kPlayerAchievedMission, 4); },
    };
    int n = 0;
    for (const auto& flag : flags) {
        for (const auto& held : progress) {
            SCOPED_TRACE(++n);
            Store::openMemory();
            // The model is dropped before the values are planted, so that the instance() call
            // below is the first to see them.
            restartGame();
            held();
            flag();
            Log::clearRecent();
            PlayerModel& p = PlayerModel::instance();
            EXPECT_FALSE(Log::recentContains("first run set up"));
            EXPECT_TRUE(Log::recentContains("holds progress"));
            // Money is 1234 in the first row and not set in the others, so 50000 could come only
            // from the set-up.
            EXPECT_NE(p.money(), PlayerModel::kFirstRunMoney);
            EXPECT_NE(Store::getString(Keys::kGameStartDatetime), "2026-12-23 14:05:09");
            EXPECT_EQ(Store::getInt(Keys::kPlayerFirstRun), 1);  // mended, so the next start is quiet
            restartGame();
            Log::clearRecent();
            PlayerModel::instance();
            EXPECT_FALSE(Log::recentContains("holds progress"));
        }
    }
    // Settings are not progress: a store with only them (and a flag of 0) is a new installation.
    Store::openMemory();
    restartGame();
    Store::setString(Keys::kCurrentInputMode, "GYROSCOPE");
    Store::setInt(Keys::kPlayerFirstRun, 0);
    EXPECT_EQ(PlayerModel::instance().money(), PlayerModel::kFirstRunMoney);
    EXPECT_EQ(Store::getString(Keys::kGameStartDatetime), "2026-12-23 14:05:09");
}

TEST_F(PlayerModelTest, ASavedPositionOffTheMapOrUnderTheSeaMeansNone) {
    PlayerModel& p = PlayerModel::instance();
    // Each text can be read but breaks a limit: x or z beyond 10000 either way, or y too low.
    // 3.4e38 still fits a float, so it is the map limit that turns it away.
    for (const char* text : {"10000.5 40 0", "0 40 -10001", "-25000 40 25000", "3.4e38 1 1", "100 -2.5 100",
                             "-5500 -300 -5700"}) {
        Store::setString(Keys::kPlayerSavedPosition, text);
        Log::clearRecent();
        EXPECT_TRUE(math::isZero(p.getSavedPosition())) << text;
        EXPECT_TRUE(Log::recentContains("off the map or under the sea")) << text;
    }
    // The map's very edge and the sea's surface still count.
    Store::setString(Keys::kPlayerSavedPosition, "10000 -1.5 -10000");
    // The stored -1.5 comes back as -0.5, because reading adds one unit to y.
    EXPECT_EQ(p.getSavedPosition(), glm::vec3(10000, -0.5f, -10000));
}

TEST_F(PlayerModelTest, APositionSaveKilledHalfWayKeepsTheOldOneWhole) {
    for (int n = 1; n <= 4; ++n) {
        TempDir dir;
        ASSERT_TRUE(Store::open(dir.path()));
        // This save is complete before the child starts and is what must be found again after a
        // kill.
        PlayerModel::instance().savePosition({100, 20, 300}, math::euler(0, 90, 0), "Meteor Station");
        const int status = runKilledAtWrite(dir.path(), n, [] {
            PlayerModel::instance().savePosition({-4000, 55, 1200}, math::euler(0, 270, 0), "Capital Island");
        });
        // Three writes: a kill at any of them leaves the old save; a fourth is never reached.
        EXPECT_EQ(WIFSIGNALED(status), n <= 3) << n;
        ASSERT_TRUE(Store::open(dir.path()));
        PlayerModel& p = PlayerModel::instance();
        // For n from 1 to 3 the child died before the commit, so position, rotation and home name
        // are all still the old ones; for 4 it finished and all three are new. Heights read one
        // higher than saved: 20 gives 21 and 55 gives 56.
        if (n <= 3) {
            EXPECT_EQ(p.getSavedPosition(), glm::vec3(100, 21, 300)) << n;
            EXPECT_EQ(p.getSavedHomeName(), "Meteor Station") << n;
            EXPECT_LT(degreesBetween(p.getSavedRotation(), math::euler(0, 90, 0)), 1e-3f) << n;
        } else {
            EXPECT_EQ(p.getSavedPosition(), glm::vec3(-4000, 56, 1200));
            EXPECT_EQ(p.getSavedHomeName(), "Capital Island");
            EXPECT_LT(degreesBetween(p.getSavedRotation(), math::euler(0, 270, 0)), 1e-3f);
        }
        // The store is closed while its directory still exists, and the model is dropped so that
        // the next round starts on its own store.
        Store::close();
        resetProgressSingletons();
    }
}

TEST_F(PlayerModelTest, CacheAndStoreNeverDiffer) {
    PlayerModel& p = PlayerModel::instance();
    // Money runs 50000, 51500, 50900, 123, -77 and stays at -77 when 0 is earned; the other steps
    // change only mission and rank.
    const std::function<void()> changes[] = {
        [&] { p.earnMoney(1500); },  [&] { p.spendMoney(600); },       [&] { p.setMoney(123); },
        [&] { p.spendMoney(200); },  [&] { p.earnMoney(0); },          [&] { p.setAchievedMission(7); },
        [&] { p.setPlayerRank(3); }, [&] { p.setAchievedMission(8); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_EQ(p.money(), Store::getInt(Keys::kOwnMoney));
        EXPECT_EQ(p.achievedMission(), Store::getInt(Keys::kPlayerAchievedMission));
        EXPECT_EQ(p.playerRank(), Store::getInt(Keys::kPlayerRank));
    }
    EXPECT_EQ(p.money(), -77);  // spending past zero is the caller's business
    restartGame();
    EXPECT_EQ(PlayerModel::instance().money(), -77);
    EXPECT_EQ(PlayerModel::instance().achievedMission(), 8);
    EXPECT_EQ(PlayerModel::instance().playerRank(), 3);
}

TEST_F(PlayerModelTest, EarningSubmitsTheNewTotalAsTheScore) {
    RecordingKit kit;
    // The kit is a local object installed by pointer, so reset() below has to run before it goes
    // out of scope. The inner block ends the World, and the component using the kit, before that.
    ServiceProviders::install(&kit);
    {
        World world;
        GameObject::create("Services")->addComponent<PlayServiceUtilScript>();
        world.frame(0.02f);  // signs in
        PlayerModel& p = PlayerModel::instance();
        p.earnMoney(2500);
        EXPECT_EQ(Store::getInt(Keys::kOwnMoney), 52500);
        EXPECT_EQ(kit.calls.back(), "score 52500 leaderboard_aerolark_leaderboard");
    }
    ServiceProviders::reset();
    PlayServiceUtilScript::resetForTests();
}

TEST_F(PlayerModelTest, MoneyHoldsAtTheIntegerLimits) {
    PlayerModel& p = PlayerModel::instance();
    p.setMoney(INT_MAX - 5);
    // Only 5 are left to the limit, so earning 100 stops at INT_MAX instead of wrapping round.
    p.earnMoney(100);
    EXPECT_EQ(p.money(), INT_MAX);
    // Spending a negative amount is earning, so it has to stop at the same limit.
    p.spendMoney(-10);
    EXPECT_EQ(p.money(), INT_MAX);
    p.setMoney(INT_MIN + 5);
    p.spendMoney(100);
    EXPECT_EQ(p.money(), INT_MIN);
    // INT_MIN has no positive counterpart in int, so negating the amount first would overflow; the
    // result is INT_MIN - INT_MIN = 0.
    p.spendMoney(INT_MIN);  // minus the most negative amount: no overflow either
    EXPECT_EQ(p.money(), 0);
    EXPECT_EQ(Store::getInt(Keys::kOwnMoney), 0);
}

TEST_F(PlayerModelTest, HomesAreBoughtByName) {
    PlayerModel& p = PlayerModel::instance();
    p.markHomeBought("Meteor Station");
    EXPECT_TRUE(p.isHomeBought("Meteor Station"));
    EXPECT_FALSE(p.isHomeBought("meteor station"));
    // The name goes into the key unchanged, which is why the check above tells capitals from small
    // letters.
    EXPECT_EQ(Store::getInt("home_is_bought_Meteor Station"), 1);
    EXPECT_TRUE(Log::recentContains("analytics event: android_home_buy_Meteor Station"));
    // Quotes of both kinds must reach the store as part of the key and not end a string in the
    // SQL.
    p.markHomeBought("O'Brien's \"Hut\"");
    EXPECT_TRUE(p.isHomeBought("O'Brien's \"Hut\""));
}

TEST_F(PlayerModelTest, ASavedPositionReadsBackOneUnitHigher) {
    PlayerModel& p = PlayerModel::instance();
    p.savePosition({10.5f, 20.0f, -3.0f}, math::euler(0, 90, 0), "Meteor Station");
    // The text holds the position as given; the extra unit is added on reading, so saving a
    // position that was read back would raise it by one each time.
    EXPECT_EQ(Store::getString(Keys::kPlayerSavedPosition), "10.5 20 -3");
    EXPECT_EQ(Store::getString(Keys::kPlayerSavedRotation), "0 90 0");
    EXPECT_EQ(p.getSavedPosition(), glm::vec3(10.5f, 21.0f, -3.0f));
    EXPECT_EQ(p.getSavedHomeName(), "Meteor Station");
    EXPECT_LT(degreesBetween(p.getSavedRotation(), math::euler(0, 90, 0)), 1e-3f);
    EXPECT_TRUE(Log::recentContains("analytics event: android_home_save_Meteor Station"));

    // Every float comes back exactly, however many digits it needs (on the map: within +-10000 m).
    const glm::vec3 awkward{-1234.5677f, 0.1f, 9999.999f};
    p.savePosition(awkward, math::kIdentity, "Capital Island");
    // Compared without a tolerance, so a single digit lost from x or z in the text would show.
    EXPECT_EQ(p.getSavedPosition(), awkward + glm::vec3(0, 1, 0));
}

TEST_F(PlayerModelTest, RotationsNearZeroAndFullCircleRoundTrip) {
    PlayerModel& p = PlayerModel::instance();
    // Mostly angles just beside 0 and 360, where rounding could push a stored value up to 360 or
    // below 0.
    const glm::vec3 angles[] = {
        {0, 0, 0},         {0, 359.99f, 0}, {359.5f, 0.01f, 0}, {0.001f, 359.999f, 0.002f},
        {30, 180, 359.9f}, {89.9f, 45, 10}, {270.5f, 1, 359}};
    for (const glm::vec3& a : angles) {
        const glm::quat q = math::euler(a);
        p.savePosition({0, 0, 0}, q, "Capital Island");
        const glm::quat back = p.getSavedRotation();
        // Compared as rotations, since the stored triple need not be the one passed in.
        EXPECT_LT(degreesBetween(back, q), 1e-2f) << a.x << " " << a.y << " " << a.z << " stored as "
                                                  << Store::getString(Keys::kPlayerSavedRotation);
        // Stored angles lie in [0, 360).
        glm::vec3 stored;
        ASSERT_TRUE(PlayerModel::textToVector(Store::getString(Keys::kPlayerSavedRotation), stored));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(stored[i], 0.0f);
            EXPECT_LT(stored[i], 360.0f);
        }
    }
}

TEST_F(PlayerModelTest, AnUnreadableSavedPositionMeansNone) {
    PlayerModel& p = PlayerModel::instance();
    // Parts must be finite plain decimal numbers separated by one space. A leading or double
    // space, a tab, a decimal comma, hex, a plus sign, trailing characters or a value beyond the
    // float range such as 3e999 makes the text unreadable.
    const char* bad[] = {"nan 1 2", "1 inf 2", "1 2 -inf",  "1 2",      "1 2 x",  "x",      " 1 2 3",
                         "1  2 3",  "1,5 2 3", "1 2 3e999", "0x10 1 2", "+1 2 3", "1 2 3,", "1\t2 3"};
    for (const char* text : bad) {
        Log::clearRecent();
        Store::setString(Keys::kPlayerSavedPosition, text);
        Store::setString(Keys::kPlayerSavedRotation, text);
        EXPECT_TRUE(math::isZero(p.getSavedPosition())) << text;
        EXPECT_EQ(p.getSavedRotation(), math::kIdentity) << text;
        EXPECT_TRUE(Log::recentContains("is unreadable")) << text;
    }
    // More than three parts: the first three count.
    Store::setString(Keys::kPlayerSavedPosition, "1 2 3 4");
    EXPECT_EQ(p.getSavedPosition(), glm::vec3(1, 3, 3));
    Store::setString(Keys::kPlayerSavedPosition, "1e3 2.5E-1 -0");
    // 0.25 plus the one unit of height gives 1.25, and -0 compares equal to 0.
    EXPECT_EQ(p.getSavedPosition(), glm::vec3(1000, 1.25f, 0));
}

TEST_F(PlayerModelTest, TheInstallDateFallsBackTo1970) {
    PlayerModel& p = PlayerModel::instance();
    // Each text is empty, differs from the stored form or has fields out of range. The same model
    // is asked each time, so the date must be read from the store at every call, not kept from the
    // start.
    for (const char* text : {"", "23.12.2026 14:05", "2026-12-23 14:05:09 PM", "9999-99-99 99:99:99"}) {
        Store::setString(Keys::kGameStartDatetime, text);
        EXPECT_EQ(p.getInstallDate(), *DateTime::fromFields(1970, 1, 1)) << text;
    }
}

TEST_F(PlayerModelTest, StarsTrainingAndRank) {
    PlayerModel& p = PlayerModel::instance();
    p.setStars(4, 2);
    EXPECT_EQ(p.getStars(4), 2);
    EXPECT_EQ(Store::getInt("level_stars_count_4"), 2);
    p.setTrainingCurrentLevelByGroup("TAKEOFF", 3);
    // Group names are lower-cased for the key, so TAKEOFF and takeoff share one entry.
    EXPECT_EQ(p.getTrainingCurrentLevelByGroup("takeoff"), 3);
    EXPECT_EQ(Store::getInt("training_current_level_for_takeoff"), 3);
    p.setPlayerRank(2);
    EXPECT_EQ(p.playerRank(), 2);
    EXPECT_EQ(Store::getInt(Keys::kPlayerRank), 2);
}

TEST_F(PlayerModelTest, SettersHoldTheSameRangesAsReadsSoARunAndTheNextAgree) {
    struct Case {
        const char* what;
        std::function<void(PlayerModel&, int)> set;
        std::function<int(PlayerModel&)> get;
        int low, high;
    };
    const Case cases[] = {
        {"achieved mission", [](PlayerModel& p, int v) { p.setAchievedMission(v); },
         [](PlayerModel& p) { return p.achievedMission(); }, 0, 30},
        {"stars", [](PlayerModel& p, int v) { p.setStars(3, v); },
         [](PlayerModel& p) { return p.getStars(3); }, 0, 3},
        {"rank", [](PlayerModel& p, int v) { p.setPlayerRank(v); },
         [](PlayerModel& p) { return p.playerRank(); }, 0, 4},
        {"training progress", [](PlayerModel& p, int v) { p.setTrainingCurrentLevelByGroup("FLIGHT", v); },
         [](PlayerModel& p) { return p.getTrainingCurrentLevelByGroup("FLIGHT"); }, 0, 4},
    };
    for (const Case& c : cases) {
        // Covers both sides of each limit and the int extremes: for stars, -7 gives 0, 2 stays 2,
        // and 4 and 99 give 3.
        for (int value : {-7, -1, c.low, 2, c.high, c.high + 1, 99, INT_MAX, INT_MIN}) {
            const int expected = std::clamp(value, c.low, c.high);
            c.set(PlayerModel::instance(), value);
            EXPECT_EQ(c.get(PlayerModel::instance()), expected) << c.what << " " << value << " this run";
            // If a setter kept 99 in memory and only the read from the store limited it, this run
            // and the next would disagree.
            restartGame();
            EXPECT_EQ(c.get(PlayerModel::instance()), expected) << c.what << " " << value << " next run";
        }
    }
}

TEST_F(PlayerModelTest, ATransactionThatThrowsKeepsNothingAndTheCacheFollowsTheStore) {
    PlayerModel& p = PlayerModel::instance();
    p.setAchievedMission(3);
    // The exception passes through transaction() to the caller after three changes were made, so
    // both the store and the cached values have to go back to mission 3, money 50000 and rank 0.
    EXPECT_THROW(p.transaction([&] {
        p.setAchievedMission(4);
        p.earnMoney(1000);
        p.setPlayerRank(2);
        throw std::runtime_error("half-way");
    }),
                 std::runtime_error);
    EXPECT_EQ(p.achievedMission(), 3);
    EXPECT_EQ(p.money(), 50000);
    EXPECT_EQ(p.playerRank(), 0);
    p.transaction([&] {
        p.setAchievedMission(4);
        p.earnMoney(1000);
    });
    // The second transaction ends normally, so 50000 + 1000 = 51000 is still there after a
    // restart.
    restartGame();
    EXPECT_EQ(PlayerModel::instance().achievedMission(), 4);
    EXPECT_EQ(PlayerModel::instance().money(), 51000);
}

TEST_F(PlayerModelTest, StoredIndexesAreHeldInsideTheirTables) {
    // A damaged or edited save must not index past a table.
    Store::setInt(Keys::kPlayerRank, 9);
    Store::setInt(Keys::kPlayerAchievedMission, 99);
    Store::setInt(Keys::levelStarsCount(0), 7);
    Store::setInt(Keys::levelStarsCount(1), -2);
    Store::setInt(Keys::trainingCurrentLevelFor("FLIGHT"), 12);
    Store::setInt(Keys::trainingCurrentLevelFor("LANDING"), -1);
    PlayerModel& p = PlayerModel::instance();
    EXPECT_EQ(p.playerRank(), 4);
    EXPECT_EQ(p.achievedMission(), 30);
    EXPECT_EQ(p.getStars(0), 3);
    EXPECT_EQ(p.getStars(1), 0);
    EXPECT_EQ(p.getTrainingCurrentLevelByGroup("FLIGHT"), 4);
    EXPECT_EQ(p.getTrainingCurrentLevelByGroup("LANDING"), 0);
    restartGame();
    // Planted after the restart and before instance(), so the new model meets the low values at
    // its start.
    Store::setInt(Keys::kPlayerRank, -5);
    Store::setInt(Keys::kPlayerAchievedMission, -1);
    EXPECT_EQ(PlayerModel::instance().playerRank(), 0);
    EXPECT_EQ(PlayerModel::instance().achievedMission(), 0);
}

}  // namespace
