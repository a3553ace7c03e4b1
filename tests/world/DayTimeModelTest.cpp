// The day-time model on a replaced clock and a seeded random source: the hour of every time mode and of
// a level, every minute of a day, the fast day, day types, wind names, the weather line, one clock
// reading per value, and the wind of levels and of free flight.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/datetime/Clock.h"
#include "platform/store/Store.h"
#include "progress/GameSettings.h"
#include "progress/Level.h"
#include "world/DayTimeModel.h"

namespace {

class DayTimeModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setQuiet(true);
        Store::openMemory();
        GameSettings::resetForTests();
        DayTimeModel::resetForTests();
        Random::seed(11);
        at(14, 5, 9);
    }
    void TearDown() override {
        Clock::reset();
        DayTimeModel::resetForTests();
        GameSettings::resetForTests();
        Store::close();
    }
    static void at(int h, int m, int s = 0) { Clock::set(*DateTime::fromFields(2026, 12, 23, h, m, s)); }
    static Level level(int hour, int windPercent, const char* name = "Test level") {
        Level l(0, name, Level::GameType::CheckPoints);
        l.dayHour = hour;
        l.windPercent = windPercent;
        return l;
    }
    DayTimeModel& model() { return DayTimeModel::instance(); }
};

TEST_F(DayTimeModelTest, FixedTimeModesShowTheirHourAndSky) {
    GameSettings::instance().setTimeMode(GameSettings::TimeMode::ALWAYS_DAY);
    EXPECT_EQ(model().getTimeString(nullptr), "15:00");
    EXPECT_FLOAT_EQ(model().getDayTimeParameter(nullptr), 0.625f);
    EXPECT_EQ(model().getDayType(nullptr), DayTimeModel::DayType::SUN);
    GameSettings::instance().setTimeMode(GameSettings::TimeMode::ALWAYS_NIGHT);
    EXPECT_EQ(model().getTimeString(nullptr), "01:00");
    EXPECT_EQ(model().getHour(nullptr), 1);
    EXPECT_EQ(model().getMinute(nullptr), 0);
    EXPECT_EQ(model().getDayType(nullptr), DayTimeModel::DayType::MOON);
}

// Every minute of a day reads as the clock shows it (a float detour read 10:00 as 09:59).
TEST_F(DayTimeModelTest, RealTimeReadsEveryMinuteOfTheDayRight) {
    GameSettings::instance().setTimeMode(GameSettings::TimeMode::REAL);
    for (int h = 0; h < 24; ++h)
        for (int m = 0; m < 60; ++m) {
            at(h, m, 30);
            char want[8];
            std::snprintf(want, sizeof want, "%02d:%02d", h, m);
            ASSERT_EQ(model().getTimeString(nullptr), want);
            ASSERT_EQ(model().getHour(nullptr), h);
            ASSERT_EQ(model().getMinute(nullptr), m);
            ASSERT_NEAR(model().getDayTimeParameter(nullptr), (h * 60 + m) / 1440.0f, 1e-6f);
        }
}

TEST_F(DayTimeModelTest, FastDayAtHalfPastAnyHourIsNoon) {
    GameSettings::instance().setTimeMode(GameSettings::TimeMode::FAST_DAYS);
    for (int h : {0, 7, 13, 23}) {
        at(h, 30, 0);
        EXPECT_EQ(model().fastDaysTimeString(), "12:00:00");
        EXPECT_FLOAT_EQ(model().getDayTimeParameter(nullptr), 0.5f);
        EXPECT_EQ(model().getTimeString(nullptr), "12:00");
    }
    at(9, 0, 0);
    EXPECT_EQ(model().fastDaysTimeString(), "00:00:00");
    at(9, 59, 59);  // the last real second is the last 24 game seconds
    EXPECT_EQ(model().fastDaysTimeString(), "23:59:36");
    // Whatever the time mode, the settings page's fast-day clock runs.
    GameSettings::instance().setTimeMode(GameSettings::TimeMode::ALWAYS_DAY);
    at(9, 15, 0);
    EXPECT_EQ(model().fastDaysTimeString(), "06:00:00");
    EXPECT_FLOAT_EQ(model().dayTimeParamFastDays(), 0.25f);
}

// A value made of several clock fields reads the clock once: a clock that moves on at every reading
// cannot tear it across a second or an hour.
TEST_F(DayTimeModelTest, EachValueReadsTheClockOnce) {
    int reads = 0;
    Clock::setSource([&reads] {
        ++reads;
        return DateTime::fromFields(2026, 12, 23, 10, 59, 59)->addSeconds(reads - 1);
    });
    EXPECT_EQ(model().fastDaysTimeString(), "23:59:36");
    EXPECT_EQ(reads, 1);
    GameSettings::instance().setTimeMode(GameSettings::TimeMode::REAL);
    reads = 0;
    EXPECT_EQ(model().getTimeString(nullptr), "10:59");
    EXPECT_EQ(reads, 1);
    // The hourly wind draw: the hour it records is the hour it drew for.
    reads = 0;
    model().getWindVector(nullptr);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(model().lastWindDetectionValueHour, 10);
}

TEST_F(DayTimeModelTest, DayTypesFollowTheHour) {
    const struct {
        int hour;
        DayTimeModel::DayType type;
    } cases[] = {{4, DayTimeModel::DayType::MOON},   {5, DayTimeModel::DayType::CLOUD},
                 {10, DayTimeModel::DayType::CLOUD}, {11, DayTimeModel::DayType::SUN},
                 {18, DayTimeModel::DayType::SUN},   {19, DayTimeModel::DayType::CLOUD},
                 {22, DayTimeModel::DayType::CLOUD}, {23, DayTimeModel::DayType::MOON},
                 {0, DayTimeModel::DayType::MOON}};
    for (const auto& c : cases) {
        const Level l = level(c.hour, 0);
        EXPECT_EQ(model().getDayType(&l), c.type) << c.hour;
        EXPECT_EQ(model().getMinute(&l), 0) << c.hour;  // a level's hour is a whole hour, never xx:-1
    }
    const Level seven = level(7, 0);
    EXPECT_EQ(model().getTimeString(&seven), "07:00");
}

TEST_F(DayTimeModelTest, WindNamesAndTheWeatherLine) {
    const struct {
        float percent;
        const char* name;
    } names[] = {{-37, "calm"}, {14, "calm"},  {15, "windy"},     {49, "windy"},
                 {50, "storm"}, {79, "storm"}, {80, "hurricane"}, {100, "hurricane"}};
    for (const auto& n : names) EXPECT_EQ(DayTimeModel::getWindName(n.percent), n.name) << n.percent;

    const Level mission = level(14, 30);
    EXPECT_EQ(model().getFullInfoString(&mission), "14:00SUN w(30%) ");
    // Free flight: the strength of the hour, which may be negative.
    GameSettings::instance().setTimeMode(GameSettings::TimeMode::ALWAYS_NIGHT);
    model().lastWindDetectionValueHour = 14;  // drawn already this hour
    model().staticWindPercent = -37;
    EXPECT_EQ(model().getFullInfoString(nullptr), "01:00MOON w(-37%) ");
    EXPECT_EQ(model().getWindPercentage(nullptr), -37);
}

TEST_F(DayTimeModelTest, FreeFlightDrawsAStrengthOncePerClockHour) {
    at(14, 0, 0);
    model().getWindVector(nullptr);
    const int drawn = model().staticWindPercent;
    EXPECT_GE(drawn, -100);
    EXPECT_LE(drawn, 99);
    EXPECT_EQ(model().lastWindDetectionValueHour, 14);
    for (int i = 0; i < 50; ++i) model().getWindVector(nullptr);
    EXPECT_EQ(model().staticWindPercent, drawn);
    at(15, 0, 0);
    model().getWindVector(nullptr);
    EXPECT_EQ(model().lastWindDetectionValueHour, 15);
}

// A level's wind stays within its strength, eases from target to target and never stands still.
TEST_F(DayTimeModelTest, ALevelsWindBlowsWithinItsStrength) {
    const Level l = level(12, 30);
    glm::vec3 previous = model().getWindVector(&l);
    float moved = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const glm::vec3 w = model().getWindVector(&l);
        ASSERT_LE(std::abs(w.x), 30.0f);
        ASSERT_LE(std::abs(w.z), 30.0f);
        ASSERT_LE(std::abs(w.y), 3.0f);
        moved += glm::length(w - previous);
        previous = w;
    }
    EXPECT_GT(moved, 30.0f);
}

// Still air is still, and asks the random source for nothing: a calm level's random rings come out as
// they would without weather.
TEST_F(DayTimeModelTest, StillAirDrawsNothing) {
    const Level calm = level(12, 0);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(model().getWindVector(&calm), glm::vec3(0.0f));
    const float next = Random::value();
    Random::seed(11);
    EXPECT_EQ(Random::value(), next);
}

// A level after free flight (or after another level) starts from its own wind, even when its percent
// matches the one seen last; the same level keeps the wind it reached.
TEST_F(DayTimeModelTest, ANewLevelDropsTheWindBeforeIt) {
    model().lastWindDetectionValueHour = 14;
    model().staticWindPercent = 80;
    for (int i = 0; i < 20; ++i) model().getWindVector(nullptr);
    ASSERT_GT(glm::length(model().currentWindVector), 0.0f);

    const Level calm = level(9, 0);  // the percent equals the model's start value
    EXPECT_EQ(model().getWindVector(&calm), glm::vec3(0.0f));

    const Level first = level(9, 40, "First"), second = level(9, 40, "Second");
    for (int i = 0; i < 10; ++i) model().getWindVector(&first);
    const glm::vec3 reached = model().currentWindVector;
    const glm::vec3 next = model().getWindVector(&first);
    EXPECT_LT(glm::distance(next, reached), glm::distance(reached, glm::vec3(0.0f)) + 1e-3f);
    // Another level: a fresh target taken at once as the wind.
    const glm::vec3 fresh = model().getWindVector(&second);
    EXPECT_EQ(fresh, model().randomWindVector);

    // Back to free flight: the level's wind does not blow on.
    model().staticWindPercent = 0;
    EXPECT_EQ(model().getWindVector(nullptr), glm::vec3(0.0f));
}

TEST_F(DayTimeModelTest, OverridesForToolsWin) {
    model().setWindForTests({3.0f, 0.0f, -2.0f});
    const Level l = level(12, 90);
    EXPECT_EQ(model().getWindVector(&l), glm::vec3(3.0f, 0.0f, -2.0f));
    model().setHourOverride(18.5f);
    EXPECT_EQ(model().getTimeString(&l), "18:30");
    EXPECT_EQ(model().getTimeString(nullptr), "18:30");
    EXPECT_FLOAT_EQ(model().getDayTimeParameter(&l), 18.5f / 24.0f);
}

}  // namespace
