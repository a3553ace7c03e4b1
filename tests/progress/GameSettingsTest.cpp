/*
 * Checks that the three choices a player can make are kept in the store as text, and that text
 * naming no member reads as the default. The getters look in the store when called: a value
 * written straight to the store shows through a settings object obtained earlier. A child process
 * stands for an earlier run of the game, so its values can reach the parent through the files
 * alone.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "ProgressFixture.h"
#include "progress/Keys.h"

namespace {

using TimeMode = GameSettings::TimeMode;
using InputMode = GameSettings::InputMode;
using SpeedType = GameSettings::SpeedType;

class GameSettingsTest : public ProgressTest {};

TEST_F(GameSettingsTest, AFreshInstallationHasTheDefaults) {
    const GameSettings& s = GameSettings::instance();
    EXPECT_EQ(s.getTimeMode(), TimeMode::FAST_DAYS);
    EXPECT_EQ(s.getInputMode(), InputMode::UI);
    EXPECT_EQ(s.getSpeedType(), SpeedType::KMH);
    EXPECT_EQ(s.objectLoadDistance, 5500.0f);
    EXPECT_EQ(s.visibilityDistance, 5000.0f);
    EXPECT_EQ(s.menuScene, "Scenes/menu");
    EXPECT_EQ(s.gameScene, "Scenes/world");
    EXPECT_FALSE(Store::hasKey(Keys::kCurrentTimeMode));  // reading writes nothing
}

TEST_F(GameSettingsTest, ChoicesAreStoredByMemberName) {
    GameSettings& s = GameSettings::instance();
    // The default follows another mode here, so its name must really be written and cannot be left
    // to the fallback.
    const std::pair<TimeMode, const char*> times[] = {{TimeMode::REAL, "REAL"},
                                                      {TimeMode::FAST_DAYS, "FAST_DAYS"},
                                                      {TimeMode::ALWAYS_DAY, "ALWAYS_DAY"},
                                                      {TimeMode::ALWAYS_NIGHT, "ALWAYS_NIGHT"}};
    for (auto [mode, text] : times) {
        s.setTimeMode(mode);
        EXPECT_EQ(Store::getString(Keys::kCurrentTimeMode), text);
        EXPECT_EQ(s.getTimeMode(), mode);
    }
    const std::pair<InputMode, const char*> inputs[] = {{InputMode::GYROSCOPE, "GYROSCOPE"},
                                                        {InputMode::UI, "UI"}};
    for (auto [mode, text] : inputs) {
        s.setInputMode(mode);
        EXPECT_EQ(Store::getString(Keys::kCurrentInputMode), text);
        EXPECT_EQ(s.getInputMode(), mode);
    }
    const std::pair<SpeedType, const char*> speeds[] = {
        {SpeedType::KMH, "KMH"}, {SpeedType::MPH, "MPH"}, {SpeedType::KNOTS, "KNOTS"}};
    for (auto [type, text] : speeds) {
        s.setSpeedType(type);
        EXPECT_EQ(Store::getString(Keys::kCurrentSpeedType), text);
        EXPECT_EQ(s.getSpeedType(), type);
    }
}

TEST_F(GameSettingsTest, ANameOfNoMemberReadsAsTheDefault) {
    const GameSettings& s = GameSettings::instance();
    // Names match exactly, with case; the number of a member is not its name.
    Store::setString(Keys::kCurrentTimeMode, "real");
    Store::setString(Keys::kCurrentInputMode, "0");
    Store::setString(Keys::kCurrentSpeedType, "KNOTS ");
    EXPECT_EQ(s.getTimeMode(), TimeMode::FAST_DAYS);
    EXPECT_EQ(s.getInputMode(), InputMode::UI);
    EXPECT_EQ(s.getSpeedType(), SpeedType::KMH);
    // The fallback is not silent: the log quotes the stored text.
    EXPECT_TRUE(Log::recentContains("\"real\" names no choice"));
    // An integer under a text key (an edited save) reads as the default too.
    Store::setInt(Keys::kCurrentTimeMode, 3);
    EXPECT_EQ(s.getTimeMode(), TimeMode::FAST_DAYS);
}

TEST_F(GameSettingsTest, AChoiceHoldsInEveryLaterRun) {
    TempDir dir;
    // Closed before the fork, so that parent and child each open the store for themselves and
    // share no open handle.
    Store::close();
    const pid_t pid = fork();
    if (pid == 0) {
        Log::setQuiet(true);
        Store::open(dir.path());
        GameSettings::instance().setSpeedType(SpeedType::KNOTS);
        GameSettings::instance().setTimeMode(TimeMode::REAL);
        // Leaves at once, without unwinding the test or running exit handlers. No save or close
        // comes first, so the setters alone must have put the values in the file. The exit code
        // carries the child's own check to the parent.
        _exit(GameSettings::instance().getSpeedType() == SpeedType::KNOTS ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // The exit code has a meaning only after a normal exit, so this is asserted first.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(Store::open(dir.path()));
    EXPECT_EQ(GameSettings::instance().getSpeedType(), SpeedType::KNOTS);
    EXPECT_EQ(GameSettings::instance().getTimeMode(), TimeMode::REAL);
    EXPECT_EQ(Store::getString(Keys::kCurrentTimeMode), "REAL");
}

}  // namespace
