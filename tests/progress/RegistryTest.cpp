/*
 * Checks how the Registry keeps values of different types and how Keys spells the names they are
 * filed under. The Registry is static and shared by the whole process, so its tests run on a
 * fixture that empties it; the key tests only compare text and need none.
 */
#include <gtest/gtest.h>

#include "platform/MathUtil.h"
#include "progress/Keys.h"
#include "progress/Registry.h"

namespace {

class RegistryTest : public ::testing::Test {
  protected:
    // Cleared on both sides: here against values left by other suites in the same process, in
    // TearDown so that this suite leaves none behind.
    void SetUp() override { Registry::resetForTests(); }
    void TearDown() override { Registry::resetForTests(); }
};

TEST_F(RegistryTest, MissingEntriesReadAsZeroOrEmpty) {
    EXPECT_EQ(Registry::getInt("doRadarRefresh"), 0);
    EXPECT_EQ(Registry::getFloat("waterDarkness"), 0.0f);
    EXPECT_EQ(Registry::getString("anything"), "");
    EXPECT_EQ(Registry::getSelectedVehicle(), "");
    EXPECT_TRUE(math::isZero(Registry::vehicleCurrentPosition));
    // Not a valid rotation until the aircraft or the chase camera writes one.
    EXPECT_EQ(Registry::cameraRotation.x, 0.0f);
    EXPECT_EQ(Registry::cameraRotation.y, 0.0f);
    EXPECT_EQ(Registry::cameraRotation.z, 0.0f);
    // With w at 0 as well the quaternion has length 0, unlike the identity, whose w is 1.
    EXPECT_EQ(Registry::cameraRotation.w, 0.0f);
}

TEST_F(RegistryTest, TheSecondWriteReplacesTheFirstAndTheMapsStayApart) {
    Registry::setInt(Keys::kDoRadarRefresh, 1);
    Registry::setInt(Keys::kDoRadarRefresh, 0);
    Registry::setFloat(Keys::kWaterDarkness, 0.25f);
    Registry::setFloat(Keys::kWaterDarkness, 0.75f);
    // One name holds a string and an int at once, and its float still reads 0, so a key is unique
    // only within its type.
    Registry::setString("same", "text");
    Registry::setInt("same", 5);
    EXPECT_EQ(Registry::getInt(Keys::kDoRadarRefresh), 0);
    EXPECT_EQ(Registry::getFloat(Keys::kWaterDarkness), 0.75f);
    EXPECT_EQ(Registry::getString("same"), "text");
    EXPECT_EQ(Registry::getInt("same"), 5);
    EXPECT_EQ(Registry::getFloat("same"), 0.0f);

    Registry::setSelectedVehicle("Cessna 182");
    Registry::setSelectedVehicle("Amphian");
    EXPECT_EQ(Registry::getSelectedVehicle(), "Amphian");
    // The selected vehicle can also be read as a plain string entry under this key.
    EXPECT_EQ(Registry::getString("SelectedVehicleName"), "Amphian");
}

TEST(Keys, NamesAndAppendedKeys) {
    EXPECT_EQ(Keys::vehicleIsBought(0), "vehicle_is_bought_0");
    EXPECT_EQ(Keys::vehicleIsBought(11), "vehicle_is_bought_11");
    EXPECT_EQ(Keys::homeIsBought("Capital Island"), "home_is_bought_Capital Island");
    EXPECT_EQ(Keys::levelStarsCount(29), "level_stars_count_29");
    // The name is put in lower case before it is appended, whereas the home name above keeps its
    // capitals and its space.
    EXPECT_EQ(Keys::trainingCurrentLevelFor("TAKEOFF"), "training_current_level_for_takeoff");
    EXPECT_EQ(Keys::trainingCurrentLevelFor("Landing"), "training_current_level_for_landing");
    EXPECT_EQ(Keys::achievementReported("achievement_plz_104"), "achievement_reported_achievement_plz_104");
    EXPECT_EQ(Keys::kPlayerAchievedMission, "player_achievedMission");
    EXPECT_EQ(Keys::kQualityManagerQualityMode, "QualityManager_qualitymode");
}

}  // namespace
