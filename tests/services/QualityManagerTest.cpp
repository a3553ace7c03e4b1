/*
 * Checks which graphics settings each quality mode writes and how the mode is remembered between
 * starts. setQualitySettings copies a mode's row into the GraphicsQuality statics and stores its
 * name; called without a mode, it takes the stored name or falls back to HIGH. The manager also
 * remembers the applied mode and skips a repeated one, so both classes are reset around each test.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/store/Store.h"
#include "services/QualityManager.h"

namespace {
class QualityManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Store::openMemory();
        QualityManager::reset();
        GraphicsQuality::reset();
        // Empties the recent log, so the messages looked for below can only come from the running
        // test.
        Log::clearRecent();
    }
    void TearDown() override {
        QualityManager::reset();
        GraphicsQuality::reset();
        Store::close();
    }
};

// Holds only the values that vary by mode in a simple way; antialiasing, the same for all four,
// and shadow resolution are checked in the loop itself.
struct ModeCase {
    QualityLevel mode;
    ShadowQuality shadows;
    AnisotropicFiltering filtering;
};

TEST_F(QualityManagerTest, EachModeSetsItsRowOfTheTable) {
    const ModeCase cases[] = {
        {QualityLevel::LOW, ShadowQuality::Disable, AnisotropicFiltering::Enable},
        {QualityLevel::NORMAL, ShadowQuality::Disable, AnisotropicFiltering::ForceEnable},
        {QualityLevel::HIGH, ShadowQuality::Disable, AnisotropicFiltering::ForceEnable},
        {QualityLevel::BEST, ShadowQuality::HardOnly, AnisotropicFiltering::ForceEnable},
    };
    // Each pass asks for a mode other than the one applied before it. A repeated mode would be
    // skipped and leave the marker values below in place.
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(GraphicsQuality::name(c.mode));
        // From settings that differ from every row, so each field is seen to be set.
        GraphicsQuality::antiAliasing = 8;
        GraphicsQuality::shadows = ShadowQuality::All;
        GraphicsQuality::shadowResolution = ShadowResolution::Low;
        GraphicsQuality::anisotropicFiltering = AnisotropicFiltering::Disable;
        QualityManager::setQualitySettings(c.mode);
        EXPECT_EQ(GraphicsQuality::antiAliasing, 0);
        EXPECT_EQ(GraphicsQuality::shadows, c.shadows);
        EXPECT_EQ(GraphicsQuality::anisotropicFiltering, c.filtering);
        // Only BEST sets the resolution; the others leave it as it was.
        EXPECT_EQ(GraphicsQuality::shadowResolution,
                  c.mode == QualityLevel::BEST ? ShadowResolution::Medium : ShadowResolution::Low);
        EXPECT_EQ(Store::getString("QualityManager_qualitymode"), GraphicsQuality::name(c.mode));
        EXPECT_EQ(QualityManager::appliedMode(), c.mode);
    }
}

TEST_F(QualityManagerTest, StartsInTheStoredModeOrTheDefault) {
    // Nothing is stored yet, so this must come out as HIGH.
    QualityManager::setQualitySettings();
    EXPECT_EQ(QualityManager::appliedMode(), QualityLevel::HIGH);
    EXPECT_EQ(GraphicsQuality::shadows, ShadowQuality::Disable);
    EXPECT_EQ(GraphicsQuality::anisotropicFiltering, AnisotropicFiltering::ForceEnable);
    EXPECT_TRUE(Log::recentContains("quality HIGH"));

    // The next start of the game reads what was stored.
    Store::setString("QualityManager_qualitymode", "BEST");
    // Forgets the applied mode but leaves the store alone, which is what a restart amounts to
    // here. The call below therefore has to read "BEST" back.
    QualityManager::reset();
    GraphicsQuality::reset();
    QualityManager::setQualitySettings();
    EXPECT_EQ(QualityManager::appliedMode(), QualityLevel::BEST);
    EXPECT_EQ(GraphicsQuality::shadows, ShadowQuality::HardOnly);
}

TEST_F(QualityManagerTest, AStoredNameThatIsNoModeGivesTheDefaultWithAWarning) {
    Store::setString("QualityManager_qualitymode", "ULTRA");
    QualityManager::setQualitySettings();
    EXPECT_EQ(QualityManager::appliedMode(), QualityLevel::HIGH);
    // The unknown name is replaced in the store, so the next start finds a valid mode.
    EXPECT_EQ(Store::getString("QualityManager_qualitymode"), "HIGH");
    EXPECT_TRUE(Log::recentContains("ULTRA"));
}

TEST_F(QualityManagerTest, TheModeAlreadyAppliedChangesNothingAndNoneChangesNoSetting) {
    QualityManager::setQualitySettings(QualityLevel::LOW);
    // LOW turns shadows off, so All remains only if the second call really skips the row.
    GraphicsQuality::shadows = ShadowQuality::All;  // changed behind the manager's back
    QualityManager::setQualitySettings(QualityLevel::LOW);
    EXPECT_EQ(GraphicsQuality::shadows, ShadowQuality::All);

    QualityManager::setQualitySettings(QualityLevel::NONE);
    EXPECT_EQ(GraphicsQuality::shadows, ShadowQuality::All);
    // NONE leaves the settings as they are, yet its name still replaces "LOW" in the store.
    EXPECT_EQ(Store::getString("QualityManager_qualitymode"), "NONE");
}
}  // namespace
