#pragma once
// A signed length of time in whole seconds (64-bit, so spans of centuries do not overflow).
#include <compare>
#include <cstdint>

class TimeSpan {
  public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t totalSeconds) : seconds_(totalSeconds) {}
    static constexpr TimeSpan fromSeconds(int64_t s) { return TimeSpan(s); }
    static constexpr TimeSpan fromMinutes(int64_t m) { return TimeSpan(m * 60); }
    static constexpr TimeSpan fromHours(int64_t h) { return TimeSpan(h * 3600); }
    static constexpr TimeSpan fromDays(int64_t d) { return TimeSpan(d * 86400); }

    constexpr int64_t totalSeconds() const { return seconds_; }
    // The parts of the span, all of one sign (the span's): whole days, then hours in -23..23, minutes
    // and seconds in -59..59. days*86400 + hours*3600 + minutes*60 + seconds == totalSeconds.
    constexpr int64_t days() const { return seconds_ / 86400; }
    constexpr int64_t hours() const { return seconds_ % 86400 / 3600; }
    constexpr int64_t minutes() const { return seconds_ % 3600 / 60; }
    constexpr int64_t seconds() const { return seconds_ % 60; }

    constexpr TimeSpan operator-() const { return TimeSpan(-seconds_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

  private:
    int64_t seconds_ = 0;
};
