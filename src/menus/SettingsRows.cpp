#include "menus/SettingsRows.h"

#include <cstdlib>
#include <iterator>

#include "menus/SoundEffects.h"
#include "progress/GameSettings.h"
#include "services/QualityManager.h"

namespace {
using Speed = GameSettings::SpeedType;
using Input = GameSettings::InputMode;
using TimeMode = GameSettings::TimeMode;
using Cue = GameSettings::GlidePathCue;

GameSettings& settings() {
    return GameSettings::instance();
}

// Each row's choices, in button order, with the stored value each one stands for.
constexpr Speed kSpeeds[] = {Speed::KMH, Speed::MPH, Speed::KNOTS};
constexpr Input kInputs[] = {Input::UI, Input::GYROSCOPE};
constexpr TimeMode kTimes[] = {TimeMode::REAL, TimeMode::FAST_DAYS, TimeMode::ALWAYS_NIGHT,
                               TimeMode::ALWAYS_DAY};
constexpr Cue kCues[] = {Cue::LANDING_LESSONS, Cue::ALWAYS, Cue::NEVER};

// The volume rows' steps in percent; a stored value between steps marks the nearest.
constexpr int kVolumes[] = {0, 25, 50, 75, 100};

int nearestVolume(int percent) {
    int best = 0;
    for (int i = 1; i < int(std::size(kVolumes)); ++i)
        if (std::abs(kVolumes[i] - percent) < std::abs(kVolumes[best] - percent)) best = i;
    return best;
}

std::vector<SettingsChoice> volumeChoices(const std::string& prefix) {
    return {{prefix + "OffButton", "Off", ""},
            {prefix + "25Button", "25%", ""},
            {prefix + "50Button", "50%", ""},
            {prefix + "75Button", "75%", ""},
            {prefix + "100Button", "100%", ""}};
}

template <typename E, size_t N>
int indexOf(const E (&values)[N], E value) {
    for (size_t i = 0; i < N; ++i)
        if (values[i] == value) return int(i);
    return 0;
}
}  // namespace

const std::vector<SettingsRow>& SettingsRows::all() {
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
        {"GLIDE PATH",
         {{"CueLessonsButton", "In lessons", ""},
          {"CueAlwaysButton", "Always", ""},
          {"CueNeverButton", "Never", ""}},
         [] { return indexOf(kCues, settings().getGlidePathCue()); },
         [](int i) { settings().setGlidePathCue(kCues[i]); }},
        // AUTO lets the frame rate pick the mode; a fixed mode stops the switching.
        {"GRAPHICS",
         {{"GraphicsAutoButton", "Auto", ""},
          {"GraphicsLowButton", "Low", ""},
          {"GraphicsNormalButton", "Normal", ""},
          {"GraphicsHighButton", "High", ""},
          {"GraphicsBestButton", "Best", ""}},
         [] {
             const auto fixed = QualityManager::fixedMode();
             return fixed ? int(*fixed) : 0;  // LOW = 1 .. BEST = 4, as the buttons stand
         },
         [](int i) {
             QualityManager::setFixedMode(
                 i == 0 ? std::nullopt
                        : std::optional<QualityManager::QualityMode>(QualityManager::QualityMode(i)));
         }},
        // Heard at once: the groups' volumes follow the stored choice.
        {"MUSIC", volumeChoices("Music"), [] { return nearestVolume(settings().getMusicVolume()); },
         [](int i) {
             settings().setMusicVolume(kVolumes[i]);
             SoundEffects::applyVolumeSettings();
         }},
        {"EFFECTS", volumeChoices("Effects"), [] { return nearestVolume(settings().getEffectsVolume()); },
         [](int i) {
             settings().setEffectsVolume(kVolumes[i]);
             SoundEffects::applyVolumeSettings();
         }},
    };
    return rows;
}
