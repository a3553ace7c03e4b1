/*
 * Checks the JSON that progressReport() builds, first on an untouched store and then after a
 * purchase and some changes to the player, on the fresh state the fixture gives each test.
 */
#include "ProgressFixture.h"
#include "progress/ProgressReport.h"

namespace {

class ProgressReportTest : public ProgressTest {};

TEST_F(ProgressReportTest, AFirstRunReportsTheStartingProgress) {
    const nlohmann::json r = progressReport();
    EXPECT_EQ(r, nlohmann::json::parse(
                     R"({"money": 50000, "achievedMission": 0, "rank": 0, "ownedAircraft": [0, 1]})"));
}

TEST_F(ProgressReportTest, ReportsWhatThePlayerHasNow) {
    PlayerModel& p = PlayerModel::instance();
    Vehicles::instance().getByName("Amphian")->buy();
    p.earnMoney(400000);
    p.setAchievedMission(12);
    p.setPlayerRank(2);
    const nlohmann::json r = progressReport();
    // Buying the Amphian takes 399000 and leaves -349000; the 400000 earned afterwards brings the
    // balance to 51000.
    EXPECT_EQ(r["money"], 50000 - 399000 + 400000);
    EXPECT_EQ(r["achievedMission"], 12);
    EXPECT_EQ(r["rank"], 2);
    EXPECT_EQ(r["ownedAircraft"], nlohmann::json::array({0, 1, 9}));
}

}  // namespace
