#pragma once
// A local calendar date and time to the second, without a time zone (what the device clock shows).
// Arithmetic is plain calendar arithmetic: a difference counts every day as 86400 s, as the game's
// unlock timers expect, whatever daylight saving does to the wall clock in between.
#include <compare>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "platform/datetime/TimeSpan.h"

class DateTime {
  public:
    static constexpr int kMinYear = 1;
    static constexpr int kMaxYear = 9999;

    // 1970-01-01 00:00:00, the earliest date the game counts from (an unreadable install date reads as it).
    constexpr DateTime() = default;

    // Nothing when a field is out of range (month 1..12, day within the month, hour 0..23, minute and
    // second 0..59, year 1..9999).
    static std::optional<DateTime> fromFields(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0);
    // The local wall-clock time of a moment.
    static DateTime fromTimeT(std::time_t t);
    static DateTime epoch() { return DateTime(); }
    static DateTime minValue();
    static DateTime maxValue();

    int year() const;
    int month() const;  // 1..12
    int day() const;    // 1..31
    int hour() const;
    int minute() const;
    int second() const;

    // The one text form the game stores: "2026-12-23 14:05:09". Independent of the locale.
    std::string toString() const;
    // Reads the form written by toString (a 'T' is accepted in place of the blank). Nothing for any other
    // text, including out-of-range fields and trailing characters.
    static std::optional<DateTime> parse(std::string_view text);

    // Later (or earlier, for negative values) by whole units; saturates at minValue/maxValue.
    DateTime addSeconds(int64_t seconds) const;
    DateTime addHours(int64_t hours) const;
    DateTime addDays(int64_t days) const;

    // Seconds since 1970-01-01 00:00:00 of the same calendar (no time zone applied).
    int64_t civilSeconds() const { return seconds_; }
    static DateTime fromCivilSeconds(int64_t seconds);

    friend TimeSpan operator-(const DateTime& a, const DateTime& b) {
        return TimeSpan(a.seconds_ - b.seconds_);
    }
    DateTime operator+(const TimeSpan& span) const { return addSeconds(span.totalSeconds()); }
    DateTime operator-(const TimeSpan& span) const { return addSeconds(-span.totalSeconds()); }
    constexpr auto operator<=>(const DateTime&) const = default;

  private:
    constexpr explicit DateTime(int64_t seconds) : seconds_(seconds) {}
    int64_t seconds_ = 0;
};
