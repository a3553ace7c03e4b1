/*
 * Pins down the calendar arithmetic, text form and time zone conversion of DateTime, the splitting
 * of TimeSpan, and the replaceable Clock. Most cases build their moments from calendar fields
 * through one helper and compare them with results worked out by hand, concentrating on leap days,
 * the years 1 and 9999, and times before 1970. The last two tests change process-wide state, the
 * TZ variable and the clock's source, and put it back before they end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/datetime/Clock.h"
#include "platform/datetime/DateTime.h"

namespace {

// Invalid fields fail the test but still yield a default DateTime, since a fatal ASSERT cannot be
// used in a function that returns a value.
DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    auto t = DateTime::fromFields(y, mo, d, h, mi, s);
    EXPECT_TRUE(t.has_value()) << y << "-" << mo << "-" << d;
    return t.value_or(DateTime());
}

TEST(DateTime, TextFormRoundTrips) {
    const DateTime cases[] = {at(2026, 12, 23, 14, 5, 9),   at(1970, 1, 1),
                              at(2024, 2, 29, 23, 59, 59),  at(1, 1, 1),
                              at(9999, 12, 31, 23, 59, 59), at(1969, 12, 31, 12, 0, 0)};
    for (const DateTime& t : cases) {
        const std::string text = t.toString();
        auto back = DateTime::parse(text);
        // Fatal, because the next line dereferences the optional.
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, t) << text;
    }
    EXPECT_EQ(at(2026, 12, 23, 14, 5, 9).toString(), "2026-12-23 14:05:09");
    EXPECT_EQ(at(1, 2, 3, 4, 5, 6).toString(), "0001-02-03 04:05:06");
    EXPECT_EQ(DateTime().toString(), "1970-01-01 00:00:00");
    // A T between date and time is accepted too. Comparing the optional directly also fails if
    // parsing gave nothing.
    EXPECT_EQ(DateTime::parse("2026-12-23T14:05:09"), at(2026, 12, 23, 14, 5, 9));
}

TEST(DateTime, ParseReportsFailure) {
    // Beyond wrong shapes and out-of-range fields, the list has signs that keep a field's width,
    // as in "-026" and "+3": a number parser that takes signs would let them through.
    const char* bad[] = {"",
                         "garbage",
                         "2026-12-23",
                         "2026-12-23 14:05",
                         "2026-12-23 14:05:09 ",
                         " 2026-12-23 14:05:09",
                         "2026-12-23 14:05:09x",
                         "2026/12/23 14:05:09",
                         "2026-13-01 00:00:00",
                         "2026-00-10 00:00:00",
                         "2026-02-29 00:00:00",  // not a leap year
                         "2100-02-29 00:00:00",  // nor is 2100
                         "2026-04-31 00:00:00",
                         "2026-12-23 24:00:00",
                         "2026-12-23 23:60:00",
                         "2026-12-23 23:59:60",
                         "0000-01-01 00:00:00",
                         "-026-12-23 14:05:09",
                         "2026-12-+3 14:05:09",
                         "12/23/2026 2:05:09 PM"};
    for (const char* text : bad) EXPECT_FALSE(DateTime::parse(text).has_value()) << '"' << text << '"';
    // 2000 is a leap year because it divides by 400; 2100 divides only by 100.
    EXPECT_TRUE(DateTime::parse("2000-02-29 00:00:00").has_value());
}

TEST(DateTime, FieldsAcrossTheCalendar) {
    const DateTime t = at(2026, 12, 23, 14, 5, 9);
    EXPECT_EQ(t.year(), 2026);
    EXPECT_EQ(t.month(), 12);
    EXPECT_EQ(t.day(), 23);
    EXPECT_EQ(t.hour(), 14);
    EXPECT_EQ(t.minute(), 5);
    EXPECT_EQ(t.second(), 9);
    // Before 1970 the fields still come out right (negative civil seconds).
    const DateTime old = at(1969, 12, 31, 23, 59, 58);
    // Two seconds before the epoch. Division that truncates towards zero would give hour 0 and
    // second -2, so the split into days has to round down.
    EXPECT_EQ(old.civilSeconds(), -2);
    EXPECT_EQ(old.hour(), 23);
    EXPECT_EQ(old.second(), 58);
}

TEST(DateTime, AddingHoursCrossesDaysMonthsAndYears) {
    EXPECT_EQ(at(2026, 12, 31, 22).addHours(5), at(2027, 1, 1, 3));
    EXPECT_EQ(at(2024, 2, 28, 20).addHours(5), at(2024, 2, 29, 1));
    EXPECT_EQ(at(2026, 3, 1, 2).addHours(-5), at(2026, 2, 28, 21));
    EXPECT_EQ(DateTime::epoch().addHours(5), at(1970, 1, 1, 5));
    EXPECT_EQ(at(2026, 1, 1).addDays(365), at(2027, 1, 1));
    // Past the calendar's ends the result stops there instead of wrapping.
    EXPECT_EQ(DateTime::maxValue().addHours(1), DateTime::maxValue());
    EXPECT_EQ(DateTime::minValue().addSeconds(-1), DateTime::minValue());
    // Turning this many hours into seconds would overflow 64 bits, so the limit has to apply
    // before the multiplication, not just to the sum.
    EXPECT_EQ(at(2026, 1, 1).addHours(INT64_MAX), DateTime::maxValue());
    EXPECT_EQ(at(2026, 1, 1).addSeconds(INT64_MIN), DateTime::minValue());
}

TEST(DateTime, DifferencesSplitIntoPartsOfOneSign) {
    const DateTime a = at(2026, 12, 23, 14, 0, 0);
    const TimeSpan ahead = a.addSeconds(5400) - a;
    EXPECT_EQ(ahead.totalSeconds(), 5400);
    EXPECT_EQ(ahead.days(), 0);
    EXPECT_EQ(ahead.hours(), 1);
    EXPECT_EQ(ahead.minutes(), 30);
    EXPECT_EQ(ahead.seconds(), 0);

    const TimeSpan behind = a - at(2026, 12, 24, 16, 30, 15);  // 1 day 2 h 30 min 15 s in the past
    // The span is -95415 s. Each part is cut towards zero and carries the minus sign, so the parts
    // add up to the total again: -86400 - 7200 - 1800 - 15.
    EXPECT_EQ(behind.days(), -1);
    EXPECT_EQ(behind.hours(), -2);
    EXPECT_EQ(behind.minutes(), -30);
    EXPECT_EQ(behind.seconds(), -15);
    EXPECT_EQ(behind.days() * 86400 + behind.hours() * 3600 + behind.minutes() * 60 + behind.seconds(),
              behind.totalSeconds());

    // Spans far beyond 32-bit seconds (68 years) are exact.
    const TimeSpan all = DateTime::maxValue() - DateTime::minValue();
    // Years 1 to 9999 hold 3652059 days of 86400 s; the last second of the final day is one short
    // of that product.
    EXPECT_EQ(all.totalSeconds(), 315537897599LL);
    EXPECT_EQ((at(2100, 1, 1) - DateTime::epoch()).totalSeconds(), 4102444800LL);
}

TEST(DateTime, LocalTimeOfAMoment) {
    // The value is copied because setenv may invalidate the pointer from getenv. The pointer
    // itself is later tested only for null, to tell an unset TZ from an empty one.
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    // POSIX zone strings need no zone database.
    setenv("TZ", "UTC0", 1);
    tzset();
    EXPECT_EQ(DateTime::fromTimeT(0), at(1970, 1, 1));
    EXPECT_EQ(DateTime::fromTimeT(1798034709), at(2026, 12, 23, 14, 5, 9));
    // POSIX offsets count westwards, so -9 means nine hours ahead of UTC and moment 0 reads 09:00.
    // tzset() makes the C library take up the new value.
    setenv("TZ", "JST-9", 1);
    tzset();
    EXPECT_EQ(DateTime::fromTimeT(0), at(1970, 1, 1, 9));
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(Clock, CanBeReplacedAndReset) {
    const DateTime fixed = at(2030, 6, 1, 12);
    Clock::set(fixed);
    EXPECT_EQ(Clock::now(), fixed);
    DateTime running = fixed;
    // Each call moves the captured variable on by one second, so the two reads below also show
    // that now() asks the source once per call and caches nothing. The capture is by reference, so
    // the source must be dropped before running goes out of scope.
    Clock::setSource([&running] { return running = running.addSeconds(1); });
    EXPECT_EQ(Clock::now(), fixed.addSeconds(1));
    EXPECT_EQ(Clock::now(), fixed.addSeconds(2));
    Clock::reset();
    // The device time is read twice, a moment apart, so a second may tick over in between; hence
    // the tolerance.
    const DateTime device = DateTime::fromTimeT(std::time(nullptr));
    EXPECT_LE(std::llabs((Clock::now() - device).totalSeconds()), 2);
}

}  // namespace
