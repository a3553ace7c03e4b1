#include "progress/TimerUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Time.h"
#include "platform/datetime/Clock.h"

bool TimerUtil::paused() {
    return !(Time::timeScale() > 0.0f);
}

void TimerUtil::pause() {
    if (Time::timeScale() != 0.0f) Time::setTimeScale(0.0f);
}

void TimerUtil::release() {
    if (Time::timeScale() != 1.0f) Time::setTimeScale(1.0f);
}

std::string TimerUtil::timeToString(float time) {
    if (!(time >= 0.0f) || !std::isfinite(time)) return "00:00";
    // Held below a billion hours so every part converts to an integer exactly.
    time = std::min(time, 3.6e12f);
    // Float arithmetic as the timer counts; the hours part appears from 60 minutes on.
    long long m = (long long)std::floor(time / 60.0f);
    const long long s = (long long)std::floor(std::fmod(time, 60.0f));
    char buf[64];
    if (m > 59) {
        const long long h = (long long)std::floor(time / 3600.0f);
        m = (long long)std::floor((time - float(h) * 3600.0f) / 60.0f);
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", h, m, s);
    } else {
        std::snprintf(buf, sizeof buf, "%02lld:%02lld", m, s);
    }
    return buf;
}

float TimerUtil::getDifferenceFromNow(const DateTime& date) {
    const TimeSpan span = date - Clock::now();
    return float(span.days() * 86400 + span.hours() * 3600 + span.minutes() * 60 + span.seconds());
}
