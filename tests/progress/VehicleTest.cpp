// Buying aircraft and the time lock counted from the install date.
#include "ProgressFixture.h"
#include "progress/Keys.h"

namespace {

class VehicleTest : public ProgressTest {
  protected:
    // Looked up on each call, so that after restartGame() it gives the Piper of the rebuilt
    // Vehicles and not one from before.
    Vehicle& piper() { return *Vehicles::instance().getByName("Piper PA46"); }
};

TEST_F(VehicleTest, TheFirstTwoAircraftAreOwnedFromTheFirstRun) {
    // Called for its effect alone: the player model has to exist before ownership is read.
    PlayerModel::instance();
    std::vector<int> owned;
    for (const auto& v : Vehicles::instance().all())
        if (v->isBought()) owned.push_back(v->id);
    EXPECT_EQ(owned, (std::vector<int>{0, 1}));
}

TEST_F(VehicleTest, BuyingSpendsThePriceEvenPastZero) {
    PlayerModel::instance();
    Vehicle& eurofighter = *Vehicles::instance().getByName("Eurofighter");
    EXPECT_FALSE(eurofighter.isBought());
    eurofighter.buy();
    EXPECT_TRUE(eurofighter.isBought());
    EXPECT_EQ(PlayerModel::instance().money(), 50000 - 500000);
    EXPECT_EQ(Store::getInt(Keys::kOwnMoney), -450000);
    EXPECT_EQ(Store::getInt("vehicle_is_bought_11"), 1);
    EXPECT_TRUE(Log::recentContains("analytics event: android_buy_plane_Eurofighter"));
    EXPECT_TRUE(Log::recentContains("achievement achievement_eurofigher"));
}

TEST_F(VehicleTest, APurchaseKilledHalfWayTakesNoMoneyAndGivesNoAircraft) {
    int writes = 0;  // how many store writes a whole purchase makes
    for (int n = 1;; ++n) {
        TempDir dir;
        ASSERT_TRUE(Store::open(dir.path()));
        PlayerModel::instance();  // first run: 50000 dollars
        const int status =
            runKilledAtWrite(dir.path(), n, [] { Vehicles::instance().getByName("Beech Baron")->buy(); });
        ASSERT_TRUE(Store::open(dir.path()));
        const int money = PlayerModel::instance().money();
        const bool owned = Vehicles::instance().getByName("Beech Baron")->isBought();
        Store::close();
        resetProgressSingletons();
        if (!WIFSIGNALED(status)) {
            // The purchase ran to its end: it all landed.
            EXPECT_TRUE(owned);
            EXPECT_LT(money, 50000);
            writes = n - 1;
            break;
        }
        EXPECT_FALSE(owned) << "killed at write " << n;
        EXPECT_EQ(money, 50000) << "killed at write " << n;
        ASSERT_LT(n, 10);
    }
    EXPECT_GE(writes, 2);  // the money and the aircraft, at least
}

TEST_F(VehicleTest, ThePiperIsLockedForFiveHoursAfterTheFirstStart) {
    PlayerModel::instance();  // first run at t0
    EXPECT_EQ(piper().getRemainingSecondsToUnlock(), 18000.0f);
    EXPECT_EQ(piper().getRemainingTimeToUnlock(), "5:00:00");
    EXPECT_TRUE(piper().isLocked());
    // The reads above have worked out the unlock date and set this flag, so in the table below
    // only the clock moves.
    EXPECT_TRUE(piper().unlockDateCalculated);
    EXPECT_EQ(piper().unlockDate, t0().addHours(5));

    // Each row holds the seconds since the first start, the seconds left, their text and the lock.
    // At 4 h 30 s, 18000 - 14430 = 3570 are left, which is 59:30. The lock ends at exactly 0;
    // later the number goes negative while the text stays at 00:00.
    const std::tuple<int64_t, float, const char*, bool> moments[] = {
        {1, 17999, "4:59:59", true},
        {3 * 3600, 7200, "2:00:00", true},
        {4 * 3600 + 30, 3570, "59:30", true},
        {5 * 3600 - 1, 1, "00:01", true},
        {5 * 3600, 0, "00:00", false},
        {6 * 3600, -3600, "00:00", false},
        // The device clock set back before the first start: the lock grows with it.
        {-3600, 21600, "6:00:00", true},
    };
    for (auto [after, seconds, text, locked] : moments) {
        Clock::set(t0().addSeconds(after));
        EXPECT_EQ(piper().getRemainingSecondsToUnlock(), seconds) << after;
        EXPECT_EQ(piper().getRemainingTimeToUnlock(), text) << after;
        EXPECT_EQ(piper().isLocked(), locked) << after;
    }
}

TEST_F(VehicleTest, OtherAircraftHaveNoLock) {
    PlayerModel::instance();
    for (const auto& v : Vehicles::instance().all()) {
        if (v->name == "Piper PA46") continue;
        EXPECT_EQ(v->getRemainingSecondsToUnlock(), 0.0f) << v->name;
        // Empty text marks an aircraft that has no lock, as opposed to "00:00" for one whose lock
        // has run out.
        EXPECT_EQ(v->getRemainingTimeToUnlock(), "") << v->name;
        EXPECT_FALSE(v->isLocked()) << v->name;
    }
}

TEST_F(VehicleTest, AnUnreadableInstallDateUnlocksAtOnce) {
    PlayerModel::instance();
    // Must come before the first question about the lock, because the date worked out then is
    // kept.
    Store::setString(Keys::kGameStartDatetime, "garbage");
    // Counted from 1970 the lock is long over; decades of seconds must not wrap around into a lock.
    EXPECT_FALSE(piper().isLocked());
    EXPECT_LT(piper().getRemainingSecondsToUnlock(), -1.7e9f);
    EXPECT_EQ(piper().getRemainingTimeToUnlock(), "00:00");
}

TEST_F(VehicleTest, TheUnlockDateIsWorkedOutOnceForTheRun) {
    PlayerModel::instance();
    EXPECT_TRUE(piper().isLocked());
    Store::setString(Keys::kGameStartDatetime, "2000-01-01 00:00:00");
    EXPECT_TRUE(piper().isLocked());  // kept for the life of the process
    // The store survives this, so the new Piper counts its five hours from the date in 2000 and is
    // open.
    restartGame();
    EXPECT_FALSE(piper().isLocked());
}

}  // namespace
