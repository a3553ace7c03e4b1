#pragma once
// Time of day and weather: the single source of the hour and of the wind. One shared instance for the
// whole run, across scene loads; nothing of it is stored.
//
// Every method takes the level being flown (a mission or lesson) or none (free flight, try and
// contracts). A level fixes the hour (`dayHour`) and the wind strength (`windPercent`); without one the
// hour follows the player's time mode and the strength is drawn anew once per hour of the device clock.
// The device clock is `Clock`, so tests set any time of day. Main thread only.
//
// The wind is a world vector (x right, y up, z forward): a strength of P percent blows up to P along x
// and z and up to P/10 up or down. It eases from target to target: every `getWindVector` call moves it a
// random 1 to 10 % of the way, and a target reached gives way to a fresh one, so its pace follows the
// number of calls (the flight model asks once per physics step).
#include <optional>
#include <string>

#include <glm/glm.hpp>

class Level;

class DayTimeModel {
  public:
    enum class DayType { SUN = 0, MOON = 1, CLOUD = 2, RAIN = 3 };  // RAIN is never produced

    static DayTimeModel& instance();
    // A fresh instance (still air, no overrides). Tests only.
    static void resetForTests();

    // --- Time of day ---
    // The time of day as a fraction of a day: 0 at midnight, 0.5 at noon.
    float getDayTimeParameter(const Level* level);
    int getHour(const Level* level);    // 0..23
    int getMinute(const Level* level);  // 0..59
    // The fast day (one game day per real hour, game midnight at every full real hour), whatever the
    // player's time mode: the parameter, and the time as "hh:mm:ss".
    float dayTimeParamFastDays();
    std::string fastDaysTimeString();
    // "hh:mm" (seven hours five minutes read "07:05").
    std::string getTimeString(const Level* level);
    // The time, the day type and the wind percent in one line: "14:00SUN w(30%) " (trailing blank).
    std::string getFullInfoString(const Level* level);
    // By the hour: MOON before 05:00 and from 23:00, CLOUD 05 to 10 and 19 to 22, SUN 11 to 18.
    DayType getDayType(const Level* level);
    static const char* name(DayType type);

    // --- Wind ---
    // Advances the wind by one step and returns it.
    glm::vec3 getWindVector(const Level* level);
    // Draws a new target for the wind to ease towards.
    void setWindRandomVector(const Level* level);
    // The wind strength in percent: the level's, or the free-flight strength (after the hourly draw).
    int getWindPercentage(const Level* level);
    // "calm" below 15 (negative strengths too), "windy" below 50, "storm" below 80, else "hurricane".
    static std::string getWindName(float windPercent);

    // --- Overrides for developers' tools and tests ---
    // A fixed wind that getWindVector returns from now on (the command line's --wind).
    void setWindForTests(const glm::vec3& wind) { fixedWind_ = wind; }
    // A fixed hour (0 to 24, fractions are minutes) for every level and time mode (--hour); none: off.
    void setHourOverride(std::optional<float> hour) { hourOverride_ = hour; }

    // --- State (public, as the game defines it) ---
    int lastWindDetectionValueHour = 0;  // device-clock hour of the latest free-flight strength draw
    int staticLevelWindPercent = 0;      // `windPercent` of the latest level that asked for the wind
    int staticWindPercent = 0;           // free-flight strength, -100..99 percent
    glm::vec3 randomWindVector{0.0f};    // the target the wind eases towards
    glm::vec3 currentWindVector{0.0f};   // the wind now

  private:
    // One reading of the time of day, taken from one reading of the clock.
    struct TimeOfDay {
        float parameter = 0.0f;
        int hour = 0, minute = 0, second = 0;
    };
    TimeOfDay timeOfDay(const Level* level) const;
    static TimeOfDay fastDay();
    static DayType dayTypeOf(int hour);

    std::optional<glm::vec3> fixedWind_;
    std::optional<float> hourOverride_;
    // Which level the latest getWindVector call had, so another level (or none before) starts afresh.
    bool lastCallHadLevel_ = false;
    std::string lastLevelName_;
};
