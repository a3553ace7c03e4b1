#pragma once
// The device's local clock. Tests replace it to move time forwards and backwards without waiting.
#include <functional>

#include "platform/datetime/DateTime.h"

class Clock {
  public:
    // The current local date and time (from the replacement while one is set).
    static DateTime now();
    // The current local time and the millisecond within its second, from one reading of the clock (a
    // replacement reads millisecond 0). For values that must not tear across a second.
    struct Reading {
        DateTime time;
        int millisecond = 0;  // 0..999
    };
    static Reading read();
    // Freezes the clock at `fixed` until the next set or reset.
    static void set(DateTime fixed);
    // Any source of "now" (for a clock that runs in a test).
    static void setSource(std::function<DateTime()> source);
    // Back to the device clock.
    static void reset();
};
