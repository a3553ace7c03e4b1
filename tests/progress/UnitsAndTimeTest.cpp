/*
 * Pins down the small helpers that turn game values into what the player reads, such as speeds,
 * distances and clock text, along with pausing and layer changes. The conversions depend on their
 * arguments alone. The clock and the time scale are shared by the process, so the tests that
 * change them end by setting them back to normal.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/datetime/Clock.h"
#include "progress/ProgressReport.h"
#include "progress/TimerUtil.h"
#include "progress/UnitConvert.h"
#include "progress/UtilFunctions.h"

namespace {

TEST(UnitConvert, Speeds) {
    // The speed passed in is in km/h: 100 * 0.539957 = 53.9957 knots. Capitals in the unit name
    // make no difference.
    EXPECT_FLOAT_EQ(UnitConvert::getUserSpeed("KNOTS", 100), 53.9957f);
    EXPECT_FLOAT_EQ(UnitConvert::getUserSpeed("knots", 100), 53.9957f);
    EXPECT_EQ(UnitConvert::getUserSpeed("Kmh", 100), 100.0f);
    EXPECT_FLOAT_EQ(UnitConvert::getUserSpeed("MPH", 100), 62.1371f);
    // An unknown unit gives 0, not the unconverted speed. A slash or a trailing space is enough to
    // make a name unknown.
    for (const char* unknown : {"m/s", "", "KM/H", "kmh "})
        EXPECT_EQ(UnitConvert::getUserSpeed(unknown, 100), 0.0f);
    EXPECT_EQ(UnitConvert::speedAsKMH(123.0f), 123.0f);
    EXPECT_EQ(UnitConvert::speedAsKNOTS(100.0f), 100.0f * 0.539957f);
    EXPECT_EQ(UnitConvert::speedAsMPH(100.0f), 100.0f * 0.621371f);
}

TEST(UnitConvert, DistanceUnits) {
    // The argument is the speed unit, from which the distance unit follows. "km" is itself a
    // distance unit, so it counts as unknown and gives a single space, just as the empty name
    // does.
    const std::pair<const char*, const char*> cases[] = {{"KMH", "km"},    {"kmh", "km"},    {"MPH", "mi"},
                                                         {"KNOTS", "nmi"}, {"Knots", "nmi"}, {"", " "},
                                                         {"km", " "}};
    for (auto [speed, unit] : cases) EXPECT_EQ(UnitConvert::getDistanceUnit(speed), unit) << speed;
}

TEST(UnitConvert, DistanceValues) {
    // c also lies 1000 from a, as 600 and 800 are the short sides of a right triangle. From -huge
    // to huge is 6e38, beyond the float maximum of about 3.4e38.
    const glm::vec3 a(0, 0, 0), b(0, 0, 1000), c(600, 0, 800), far(1e18f, 0, 0), huge(3e38f, 0, 0);
    EXPECT_EQ(UnitConvert::getDistanceValue(a, b, "km"), 5);  // 5.6 with the fraction dropped
    // 1000 world units count as 5.6 km, which is about 3.48 mi or 3.02 nmi, so both drop to 3.
    EXPECT_EQ(UnitConvert::getDistanceValue(a, b, "mi"), 3);
    EXPECT_EQ(UnitConvert::getDistanceValue(a, b, "nmi"), 3);
    EXPECT_EQ(UnitConvert::getDistanceValue(b, a, "km"), 5);
    EXPECT_EQ(UnitConvert::getDistanceValue(a, c, "km"), 5);  // all three axes count
    EXPECT_EQ(UnitConvert::getDistanceValue(a, glm::vec3(0, 10000, 0), "km"), 56);
    EXPECT_EQ(UnitConvert::getDistanceValue(a, b, "KM"), 0);
    EXPECT_EQ(UnitConvert::getDistanceValue(a, b, " "), 0);
    EXPECT_EQ(UnitConvert::getDistanceValue(a, a, "km"), 0);
    EXPECT_EQ(UnitConvert::getDistanceValue(-huge, huge, "km"), 0);  // overflowed to infinity: no value
    // Still a finite distance, but too large for an int, so it is held at the maximum instead of
    // becoming 0 as infinity does.
    EXPECT_EQ(UnitConvert::getDistanceValue(a, far, "km"), INT_MAX);
}

TEST(TimerUtil, ClockText) {
    // Hours appear only from 3600 on and without a leading zero. Fractions are dropped, so 3599.99
    // stays at 59:59, and negative or non-finite times read as zero.
    const std::pair<float, const char*> cases[] = {
        {0, "00:00"},       {59.9f, "00:59"},    {60, "01:00"},         {210, "03:30"},    {599, "09:59"},
        {3599, "59:59"},    {3599.99f, "59:59"}, {3600, "1:00:00"},     {3661, "1:01:01"}, {17999, "4:59:59"},
        {18000, "5:00:00"}, {36000, "10:00:00"}, {360000, "100:00:00"}, {-0.5f, "00:00"},  {-3600, "00:00"},
        {NAN, "00:00"},     {INFINITY, "00:00"},
    };
    for (auto [time, text] : cases) EXPECT_EQ(TimerUtil::timeToString(time), text) << time;
}

TEST(TimerUtil, DifferenceFromNow) {
    const DateTime now = *DateTime::fromFields(2026, 12, 23, 14, 5, 9);
    Clock::set(now);
    // Positive means the date is still to come, negative that it has passed.
    EXPECT_EQ(TimerUtil::getDifferenceFromNow(now.addSeconds(90 * 60)), 5400.0f);
    EXPECT_EQ(TimerUtil::getDifferenceFromNow(now.addSeconds(-90 * 60)), -5400.0f);
    EXPECT_EQ(TimerUtil::getDifferenceFromNow(now.addDays(2).addSeconds(3661)), 2 * 86400.0f + 3661.0f);
    EXPECT_EQ(TimerUtil::getDifferenceFromNow(now), 0.0f);
    // Decades away: 64-bit seconds, no wrap into the opposite sign.
    EXPECT_LT(TimerUtil::getDifferenceFromNow(DateTime::epoch()), -1.7e9f);
    EXPECT_GT(TimerUtil::getDifferenceFromNow(DateTime::maxValue()), 2.5e11f);
    Clock::reset();
}

TEST(TimerUtil, PauseAndRelease) {
    World world;
    EXPECT_FALSE(TimerUtil::paused());
    TimerUtil::pause();
    // Pauses are not counted: one release ends both.
    TimerUtil::pause();
    EXPECT_TRUE(TimerUtil::paused());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    TimerUtil::release();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(TimerUtil::paused());
    // Half speed is not a pause, and release sets the scale to 1 whatever it was before.
    Time::setTimeScale(0.5f);
    EXPECT_FALSE(TimerUtil::paused());
    TimerUtil::release();
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(UtilFunctions, SetsTheLayerOfAWholeHierarchy) {
    World world;
    GameObject* root = GameObject::create("Plane");
    GameObject* wing = GameObject::create("Wing", root->transform());
    GameObject* flap = GameObject::create("Flap", wing->transform());
    GameObject* gear = GameObject::create("Gear", root->transform());
    gear->setActive(false);  // inactive parts move too
    GameObject* other = GameObject::create("Other");
    // The flap hangs two levels below the root, so the call has to go past direct children;
    // "Other" has no parent here and keeps layer 0.
    UtilFunctions::setLayerRecursively(root, 9);
    for (GameObject* o : {root, wing, flap, gear}) EXPECT_EQ(o->layer(), 9) << o->name();
    EXPECT_EQ(other->layer(), 0);
    UtilFunctions::setLayerRecursively(nullptr, 9);  // nothing happens
}

}  // namespace
