/*
 * Keeps two stored names apart: the mode in use, and the player's setting, which either fixes a
 * mode or leaves the choice to the frame rate. The parameterless setQualitySettings() copies a
 * fixed mode over the stored one, reads the result back, reports it and passes it on to be
 * applied. The mode recorded in memory decides whether the engine is touched.
 */
#include "services/QualityManager.h"

#include "platform/Log.h"
#include "platform/store/Store.h"
#include "services/NativeController.h"

namespace {
constexpr const char* kModeKey = "QualityManager_qualitymode";
constexpr const char* kGraphicsModeKey = "graphics_mode";
}  // namespace

// Not loaded from the store: NONE means that nothing was applied in this run, so a stored HIGH
// still reaches the engine the first time.
QualityManager::QualityMode QualityManager::_currentMode = QualityMode::NONE;

// The match is exact, so "high" gives nullopt, and so does "AUTO", which is a setting and not a
// mode.
std::optional<QualityManager::QualityMode> QualityManager::parse(const std::string& name) {
    for (QualityMode m :
         {QualityMode::NONE, QualityMode::LOW, QualityMode::NORMAL, QualityMode::HIGH, QualityMode::BEST})
        if (name == GraphicsQuality::name(m)) return m;
    return std::nullopt;
}

QualityManager::QualityMode QualityManager::currentMode() {
    const std::string stored = Store::getString(kModeKey, GraphicsQuality::name(defaultMode));
    if (auto mode = parse(stored)) return *mode;
    // A name no version of the game wrote: play at the default and say so, rather than stop.
    Log::warn("the stored graphics quality \"{}\" is not a mode; using {}", stored,
              GraphicsQuality::name(defaultMode));
    return defaultMode;
}

// Records only. GraphicsQuality::apply must come first, because setQualitySettings(mode) skips a
// mode that is already recorded here.
void QualityManager::setCurrentMode(QualityMode mode) {
    _currentMode = mode;
    Store::setString(kModeKey, GraphicsQuality::name(mode));
}

void QualityManager::setQualitySettings() {
    // A fixed mode overrides what the frame rate chose last time.
    if (auto fixed = fixedMode(); fixed && *fixed != currentMode())
        Store::setString(kModeKey, GraphicsQuality::name(*fixed));
    // Read after the possible overwrite: with BEST fixed and LOW stored, both the event and the
    // engine get BEST.
    const QualityMode mode = currentMode();
    NativeController::trackEvent(std::string("quality ") + GraphicsQuality::name(mode));
    setQualitySettings(mode);
}

void QualityManager::setQualitySettings(QualityMode mode) {
    if (mode == _currentMode) return;
    GraphicsQuality::apply(mode);
    setCurrentMode(mode);
}

// Forgets only what this run applied; both stored names stay.
void QualityManager::reset() {
    _currentMode = QualityMode::NONE;
}

std::optional<QualityManager::QualityMode> QualityManager::fixedMode() {
    const std::string stored = Store::getString(kGraphicsModeKey, kAuto);
    if (stored == kAuto) return std::nullopt;
    auto mode = parse(stored);
    // NONE parses as a mode but fixes nothing, so it is turned down like an unknown name.
    if (!mode || *mode == QualityMode::NONE) {
        Log::warn("the stored graphics setting \"{}\" is not a mode; the frame rate chooses", stored);
        return std::nullopt;
    }
    return mode;
}

bool QualityManager::automatic() {
    return !fixedMode().has_value();
}

void QualityManager::setFixedMode(std::optional<QualityMode> mode) {
    Store::setString(kGraphicsModeKey, mode ? GraphicsQuality::name(*mode) : kAuto);
    // For AUTO nothing is applied here; the mode in use stays until something switches it.
    if (mode) setQualitySettings(*mode);
}

std::string QualityManager::graphicsRowText() {
    auto fixed = fixedMode();
    return fixed ? GraphicsQuality::name(*fixed) : kAuto;
}
