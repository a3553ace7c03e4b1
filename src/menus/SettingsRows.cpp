/*
 * Builds the settings table, tying each row's buttons to the stored enum values. The position in a
 * row's value array is the link: current() turns the stored value into a button index, and
 * choose() turns a button index back into a value. The array and the button list of a row must
 * therefore keep the same order and length.
 */
#include "menus/SettingsRows.h"

#include "progress/GameSettings.h"

namespace {
using Speed = GameSettings::SpeedType;
using Input = GameSettings::InputMode;
using TimeMode = GameSettings::TimeMode;

GameSettings& settings() {
    return GameSettings::instance();
}

// Each row's choices, in button order, with the stored value each one stands for.
constexpr Speed kSpeeds[] = {Speed::KMH, Speed::MPH, Speed::KNOTS};
constexpr Input kInputs[] = {Input::UI, Input::GYROSCOPE};
constexpr TimeMode kTimes[] = {TimeMode::REAL, TimeMode::FAST_DAYS, TimeMode::ALWAYS_NIGHT,
                               TimeMode::ALWAYS_DAY};

// Finds the button index of a stored value: MPH in kSpeeds gives 1. A value the row does not offer
// gives 0, so the first button is marked.
template <typename E, size_t N>
int indexOf(const E (&values)[N], E value) {
    for (size_t i = 0; i < N; ++i)
        if (values[i] == value) return int(i);
    return 0;
}
}  // namespace

const std::vector<SettingsRow>& SettingsRows::all() {
    // Built once, on the first call. The functions fetch the settings each time they run, so
    // current() follows later changes; choose() indexes its array unchecked and needs an index
    // from the row's own choices.
    static const std::vector<SettingsRow> rows = {
        {"SPEED",
         {{"KmhButton", "km/h", ""}, {"MphButton", "mph", ""}, {"KnotsButton", "knots", ""}},
         [] { return indexOf(kSpeeds, settings().getSpeedType()); },
         [](int i) { settings().setSpeedType(kSpeeds[i]); }},
        {"CONTROLS",
         {{"UiButton", "Yoke on screen", "settings_input_UiButton"},
          {"GyroscopeButton", "Tilt", "settings_input_GyroscopeButton"}},
         [] { return indexOf(kInputs, settings().getInputMode()); },
         [](int i) { settings().setInputMode(kInputs[i]); }},
        {"TIME OF DAY",
         {{"RealDaysButton", "Device clock", "settings_time_RealDaysButton"},
          {"FastDaysButton", "Fast days", "settings_time_FastDaysButton"},
          {"AlwaysNightButton", "Always night", "settings_time_AlwaysNightButton"},
          {"AlwaysDayButton", "Always day", "settings_time_AlwaysDayButton"}},
         [] { return indexOf(kTimes, settings().getTimeMode()); },
         [](int i) { settings().setTimeMode(kTimes[i]); }},
    };
    return rows;
}
