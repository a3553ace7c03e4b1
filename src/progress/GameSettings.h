#pragma once
// The player's persistent choices (how the time of day runs, how the aircraft is steered, the unit of
// speeds and distances, when the glide-path cue shows, the music and effects volumes) and four fixed
// values. The choices are not cached: every query reads the store again, so a change on the settings
// page takes effect at the next query anywhere.
//
// Enumerations are stored by member name ("FAST_DAYS"), matched exactly with case. A stored text that
// names no member (an edited or damaged save) reads as the default, with one log line per bad text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class GameSettings {
  public:
    enum class TimeMode { REAL = 0, FAST_DAYS = 1, ALWAYS_DAY = 2, ALWAYS_NIGHT = 3 };
    enum class InputMode { GYROSCOPE = 0, UI = 1 };
    enum class SpeedType { KMH = 0, MPH = 1, KNOTS = 2 };
    // When the flight display shows the glide-path cue: in the landing lessons only (the default),
    // on every flight, or never.
    enum class GlidePathCue { LANDING_LESSONS = 0, ALWAYS = 1, NEVER = 2 };

    static GameSettings& instance();
    // Drops the shared instance so the next use builds a fresh one. Tests only.
    static void resetForTests();

    // Horizontal distance in world units within which world objects are loaded.
    const float objectLoadDistance = 5500.0f;
    // Far clipping distance of the chase camera, in world units.
    const float visibilityDistance = 5000.0f;
    const std::string menuScene = "Scenes/menu";
    const std::string gameScene = "Scenes/world";

    void setTimeMode(TimeMode mode);
    void setInputMode(InputMode mode);
    void setSpeedType(SpeedType type);
    void setGlidePathCue(GlidePathCue cue);
    TimeMode getTimeMode() const;
    InputMode getInputMode() const;
    SpeedType getSpeedType() const;
    GlidePathCue getGlidePathCue() const;

    // Volumes in percent, 0..100 (100 by default); a stored value out of range reads clamped.
    static constexpr int kMaxVolume = 100;
    void setMusicVolume(int percent);
    void setEffectsVolume(int percent);
    int getMusicVolume() const;
    int getEffectsVolume() const;

    // Member names as stored, and back (nothing for a text that names no member).
    static std::string_view name(TimeMode mode);
    static std::string_view name(InputMode mode);
    static std::string_view name(SpeedType type);
    static std::string_view name(GlidePathCue cue);

  private:
    mutable InputMode inputMode_ = InputMode::UI;
    mutable uint64_t inputModeRead_ = ~uint64_t(0);  // Store::changes() when inputMode_ was read
    mutable SpeedType speedType_ = SpeedType::KMH;
    mutable uint64_t speedTypeRead_ = ~uint64_t(0);  // Store::changes() when speedType_ was read
};
