#include "world/DayTimeModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/Log.h"
#include "platform/MathUtil.h"
#include "platform/Random.h"
#include "platform/datetime/Clock.h"
#include "progress/GameSettings.h"
#include "progress/Level.h"

namespace {
std::unique_ptr<DayTimeModel>& slot() {
    static std::unique_ptr<DayTimeModel> instance;
    return instance;
}

// ALWAYS_DAY is 15:00; ALWAYS_NIGHT 01:00 (the parameter is the single-precision value of 1/24).
constexpr float kAlwaysDayParameter = 0.625f;
constexpr float kAlwaysNightParameter = 0.04166667f;

std::string twoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}
}  // namespace

DayTimeModel& DayTimeModel::instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<DayTimeModel>();
    return *s;
}

// References taken from instance() end here; the next call builds a new object.
void DayTimeModel::resetForTests() {
    slot().reset();
}

// ---------------------------------------------------------------------------------------------------
// Time of day
//
// Hours and minutes come from whole numbers wherever the source has them (the level's hour, the
// device clock's fields), never back from the float parameter: 10:00 as a float fraction of a day
// times 1440 can floor to 599 and read 09:59.

DayTimeModel::TimeOfDay DayTimeModel::fastDay() {
    // One real hour is one game day: each real millisecond is 24 game milliseconds.
    const Clock::Reading now = Clock::read();
    const long long realMs = (now.time.minute() * 60LL + now.time.second()) * 1000LL + now.millisecond;
    const long long gameSeconds = realMs * 24 / 1000;  // 0 .. 86399
    TimeOfDay t;
    t.hour = int(gameSeconds / 3600);
    t.minute = int(gameSeconds / 60 % 60);
    t.second = int(gameSeconds % 60);
    t.parameter = float(now.time.minute()) / 60.0f + float(now.time.second()) / 3600.0f +
                  float(now.millisecond) / 3600000.0f;
    return t;
}

DayTimeModel::TimeOfDay DayTimeModel::timeOfDay(const Level* level) const {
    TimeOfDay t;
    auto fromMinutes = [&t](int minutesOfDay) {
        minutesOfDay = std::clamp(minutesOfDay, 0, 24 * 60 - 1);
        t.hour = minutesOfDay / 60;
        t.minute = minutesOfDay % 60;
    };
    if (hourOverride_) {
        const float hour = std::clamp(*hourOverride_, 0.0f, 24.0f);
        t.parameter = std::min(hour / 24.0f, 0.99999f);
        fromMinutes(int(std::floor(hour * 60.0f + 1e-3f)));
        return t;
    }
    if (level) {
        const int hour = ((level->dayHour % 24) + 24) % 24;
        t.parameter = float(hour) / 24.0f;
        t.hour = hour;
        return t;
    }
    switch (GameSettings::instance().getTimeMode()) {
        case GameSettings::TimeMode::REAL: {
            const DateTime now = Clock::now();
            t.hour = now.hour();
            t.minute = now.minute();
            t.second = now.second();
            t.parameter = float(t.hour) / 24.0f + float(t.minute) / 1440.0f;
            return t;
        }
        case GameSettings::TimeMode::FAST_DAYS:
            return fastDay();
        case GameSettings::TimeMode::ALWAYS_DAY:
            t.parameter = kAlwaysDayParameter;
            t.hour = 15;
            return t;
        case GameSettings::TimeMode::ALWAYS_NIGHT:
            t.parameter = kAlwaysNightParameter;
            t.hour = 1;
            return t;
    }
    return t;
}

float DayTimeModel::getDayTimeParameter(const Level* level) {
    return timeOfDay(level).parameter;
}

int DayTimeModel::getHour(const Level* level) {
    return timeOfDay(level).hour;
}

int DayTimeModel::getMinute(const Level* level) {
    return timeOfDay(level).minute;
}

float DayTimeModel::dayTimeParamFastDays() {
    return fastDay().parameter;
}

std::string DayTimeModel::fastDaysTimeString() {
    const TimeOfDay t = fastDay();
    return twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
}

std::string DayTimeModel::getTimeString(const Level* level) {
    const TimeOfDay t = timeOfDay(level);
    return twoDigits(t.hour) + ":" + twoDigits(t.minute);
}

DayTimeModel::DayType DayTimeModel::dayTypeOf(int hour) {
    if (hour < 5 || hour > 22) return DayType::MOON;
    if (hour <= 10) return DayType::CLOUD;
    if (hour <= 18) return DayType::SUN;
    return DayType::CLOUD;
}

DayTimeModel::DayType DayTimeModel::getDayType(const Level* level) {
    return dayTypeOf(timeOfDay(level).hour);
}

const char* DayTimeModel::name(DayType type) {
    switch (type) {
        case DayType::SUN:
            return "SUN";
        case DayType::MOON:
            return "MOON";
        case DayType::CLOUD:
            return "CLOUD";
        case DayType::RAIN:
            return "RAIN";
    }
    return "SUN";
}

std::string DayTimeModel::getFullInfoString(const Level* level) {
    // One reading of the time serves both the clock text and the day type.
    const TimeOfDay t = timeOfDay(level);
    return twoDigits(t.hour) + ":" + twoDigits(t.minute) + name(dayTypeOf(t.hour)) + " w(" +
           std::to_string(getWindPercentage(level)) + "%) ";
}

// ---------------------------------------------------------------------------------------------------
// Wind

glm::vec3 DayTimeModel::getWindVector(const Level* level) {
    if (fixedWind_) return *fixedWind_;
    if (level) {
        // A new level (or the first after free flight) starts from still air and takes its first
        // target at once, below; the same level keeps the wind it reached.
        const bool sameLevel = lastCallHadLevel_ && lastLevelName_ == level->name;
        if (!sameLevel || level->windPercent != staticLevelWindPercent) {
            staticLevelWindPercent = level->windPercent;
            randomWindVector = glm::vec3(0.0f);
            currentWindVector = glm::vec3(0.0f);
        }
        lastCallHadLevel_ = true;
        lastLevelName_ = level->name;
    } else {
        if (lastCallHadLevel_) {
            // Back in free flight after a level: the level's wind does not blow on.
            randomWindVector = glm::vec3(0.0f);
            currentWindVector = glm::vec3(0.0f);
        }
        lastCallHadLevel_ = false;
        lastLevelName_.clear();
        // The clock's hour is read once, so the draw and the hour it records cannot straddle an hour.
        const int hour = Clock::now().hour();
        if (hour != lastWindDetectionValueHour) {
            const bool strong = Random::range(0, 5) < 2;  // two chances in five
            staticWindPercent = strong ? Random::range(-100, 100) : Random::range(-10, 10);
            Log::info("setting static wind: {} {}", staticWindPercent, lastWindDetectionValueHour);
            lastWindDetectionValueHour = hour;
        }
    }

    if (math::equal(currentWindVector, glm::vec3(0.0f))) {
        setWindRandomVector(level);
        currentWindVector = randomWindVector;
    } else {
        const float t = Random::range(0.01f, 0.1f);
        currentWindVector += (randomWindVector - currentWindVector) * t;
        if (glm::distance(currentWindVector, randomWindVector) < 0.01f) setWindRandomVector(level);
    }
    return currentWindVector;
}

void DayTimeModel::setWindRandomVector(const Level* level) {
    const int p = level ? staticLevelWindPercent : staticWindPercent;
    // Still air draws nothing: a calm level's random rings come out as they would without weather.
    if (p == 0) {
        randomWindVector = glm::vec3(0.0f);
        return;
    }
    // A negative free-flight strength spans the same range as its positive twin.
    const int lo = std::min(-p, p), hi = std::max(-p, p);
    const float x = float(Random::range(lo, hi));
    const float y = Random::range(float(lo) / 10.0f, float(hi) / 10.0f);
    const float z = float(Random::range(lo, hi));
    randomWindVector = glm::vec3(x, y, z);
}

int DayTimeModel::getWindPercentage(const Level* level) {
    if (level) return level->windPercent;
    getWindVector(nullptr);
    return staticWindPercent;
}

std::string DayTimeModel::getWindName(float windPercent) {
    if (windPercent < 15.0f) return "calm";
    if (windPercent < 50.0f) return "windy";
    if (windPercent < 80.0f) return "storm";
    return "hurricane";
}
