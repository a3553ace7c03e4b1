/*
 * Stores the player's choices as text: a setter finds the member's name in a table and writes it,
 * and a getter looks the stored text up in the same table, giving a fixed default when nothing
 * matches. Volumes are integers, clamped both when written and when read. The input mode and the
 * speed unit are also kept in the object beside the store's change count, so repeated queries skip
 * the store while that count stands still.
 */
#include "progress/GameSettings.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "platform/Log.h"
#include "platform/store/Store.h"
#include "progress/Keys.h"

namespace {

using TimeMode = GameSettings::TimeMode;
using InputMode = GameSettings::InputMode;
using SpeedType = GameSettings::SpeedType;
using GlidePathCue = GameSettings::GlidePathCue;

// Saves hold these texts, so changing one makes choices already stored under it read as the
// default. A member without a row gets an empty name, which no row matches on reading.
constexpr std::array<std::pair<TimeMode, std::string_view>, 4> kTimeModes{{
    {TimeMode::REAL, "REAL"},
    {TimeMode::FAST_DAYS, "FAST_DAYS"},
    {TimeMode::ALWAYS_DAY, "ALWAYS_DAY"},
    {TimeMode::ALWAYS_NIGHT, "ALWAYS_NIGHT"},
}};
constexpr std::array<std::pair<InputMode, std::string_view>, 2> kInputModes{{
    {InputMode::GYROSCOPE, "GYROSCOPE"},
    {InputMode::UI, "UI"},
}};
constexpr std::array<std::pair<SpeedType, std::string_view>, 3> kSpeedTypes{{
    {SpeedType::KMH, "KMH"},
    {SpeedType::MPH, "MPH"},
    {SpeedType::KNOTS, "KNOTS"},
}};

constexpr std::array<std::pair<GlidePathCue, std::string_view>, 3> kGlidePathCues{{
    {GlidePathCue::LANDING_LESSONS, "LANDING_LESSONS"},
    {GlidePathCue::ALWAYS, "ALWAYS"},
    {GlidePathCue::NEVER, "NEVER"},
}};

template <typename E, size_t N>
std::string_view nameOf(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
    for (const auto& [member, text] : table)
        if (member == value) return text;
    return {};
}

template <typename E, size_t N>
std::optional<E> memberOf(const std::array<std::pair<E, std::string_view>, N>& table, std::string_view text) {
    for (const auto& [member, name] : table)
        if (name == text) return member;
    return std::nullopt;
}

// Reads a setting; an unknown stored name gives the default. The controls query every frame, so the
// same bad text is logged only once.
template <typename E, size_t N>
E read(std::string_view key, const std::array<std::pair<E, std::string_view>, N>& table, E fallback) {
    // The default goes in under its own name, so a missing key comes back as a valid text and logs
    // nothing: an unset time mode reads "FAST_DAYS".
    const std::string text = Store::getString(key, nameOf(table, fallback));
    if (auto member = memberOf(table, text)) return *member;
    // Each enumeration has its own instance of this template and so its own last text; a bad speed
    // unit does not make a bad input mode log again.
    static std::string lastBad;
    if (text != lastBad) {
        lastBad = text;
        Log::warn("settings: stored {} \"{}\" names no choice; using {}", key, text, nameOf(table, fallback));
    }
    return fallback;
}

std::unique_ptr<GameSettings>& shared() {
    static std::unique_ptr<GameSettings> s;
    return s;
}

}  // namespace

// The reference is good until resetForTests() destroys the object.
GameSettings& GameSettings::instance() {
    if (!shared()) shared() = std::make_unique<GameSettings>();
    return *shared();
}

void GameSettings::resetForTests() {
    shared().reset();
}

void GameSettings::setTimeMode(TimeMode mode) {
    Store::setString(Keys::kCurrentTimeMode, name(mode));
}
void GameSettings::setInputMode(InputMode mode) {
    Store::setString(Keys::kCurrentInputMode, name(mode));
}
void GameSettings::setSpeedType(SpeedType type) {
    Store::setString(Keys::kCurrentSpeedType, name(type));
}

GameSettings::TimeMode GameSettings::getTimeMode() const {
    return read(Keys::kCurrentTimeMode, kTimeModes, TimeMode::FAST_DAYS);
}
GameSettings::InputMode GameSettings::getInputMode() const {
    // The controls ask every frame; the store is read again only after a write.
    if (inputModeRead_ != Store::changes()) {
        inputMode_ = read(Keys::kCurrentInputMode, kInputModes, InputMode::UI);
        // Reading leaves the count alone, so this is still the count the value was read at. The
        // field starts at the largest 64-bit number, which makes the first query go to the store.
        inputModeRead_ = Store::changes();
    }
    return inputMode_;
}
void GameSettings::setGlidePathCue(GlidePathCue cue) {
    Store::setString(Keys::kGlidePathCue, name(cue));
}

GameSettings::GlidePathCue GameSettings::getGlidePathCue() const {
    return read(Keys::kGlidePathCue, kGlidePathCues, GlidePathCue::LANDING_LESSONS);
}

GameSettings::SpeedType GameSettings::getSpeedType() const {
    // The finish zone's distance text asks every frame; the store is read again only after a write.
    if (speedTypeRead_ != Store::changes()) {
        // A write to any key moves the count: a volume change that takes it from 7 to 8 costs one
        // more read here.
        speedType_ = read(Keys::kCurrentSpeedType, kSpeedTypes, SpeedType::KMH);
        speedTypeRead_ = Store::changes();
    }
    return speedType_;
}

std::string_view GameSettings::name(TimeMode mode) {
    return nameOf(kTimeModes, mode);
}
std::string_view GameSettings::name(InputMode mode) {
    return nameOf(kInputModes, mode);
}
std::string_view GameSettings::name(GlidePathCue cue) {
    return nameOf(kGlidePathCues, cue);
}
void GameSettings::setMusicVolume(int percent) {
    // 130 is stored as 100, and -5 as 0.
    Store::setInt(Keys::kMusicVolume, std::clamp(percent, 0, kMaxVolume));
}
void GameSettings::setEffectsVolume(int percent) {
    Store::setInt(Keys::kEffectsVolume, std::clamp(percent, 0, kMaxVolume));
}
int GameSettings::getMusicVolume() const {
    // Clamped again because the stored number may not have come from the setter: 250 reads as 100.
    return std::clamp(Store::getInt(Keys::kMusicVolume, kMaxVolume), 0, kMaxVolume);
}
int GameSettings::getEffectsVolume() const {
    return std::clamp(Store::getInt(Keys::kEffectsVolume, kMaxVolume), 0, kMaxVolume);
}

std::string_view GameSettings::name(SpeedType type) {
    return nameOf(kSpeedTypes, type);
}
