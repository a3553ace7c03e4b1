#pragma once
// Clock text for times, the time to a date, and pausing the game through the time scale.
#include <string>

#include "platform/datetime/DateTime.h"

class TimerUtil {
  public:
    // True when the time scale is not above 0.
    static bool paused();
    // Time scale 0: physics, game-time schedules and everything measured in game time stand still.
    static void pause();
    // Time scale 1.
    static void release();
    // "03:30" below an hour, "1:00:00" from an hour on; seconds and minutes drop their fractions.
    // A negative (or not finite) time gives "00:00".
    static std::string timeToString(float time);
    // Whole seconds from the current local time until `date`, negative once it has passed. Worked out
    // in 64 bits; the float is exact for spans up to 194 days.
    static float getDifferenceFromNow(const DateTime& date);
};
