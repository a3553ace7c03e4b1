#include "services/QualityManager.h"

#include "platform/Log.h"
#include "platform/store/Store.h"
#include "services/NativeController.h"

namespace {
constexpr const char* kModeKey = "QualityManager_qualitymode";
}

QualityManager::QualityMode QualityManager::_currentMode = QualityMode::NONE;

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

void QualityManager::setCurrentMode(QualityMode mode) {
    _currentMode = mode;
    Store::setString(kModeKey, GraphicsQuality::name(mode));
}

void QualityManager::setQualitySettings() {
    const QualityMode mode = currentMode();
    NativeController::trackEvent(std::string("quality ") + GraphicsQuality::name(mode));
    setQualitySettings(mode);
}

void QualityManager::setQualitySettings(QualityMode mode) {
    if (mode == _currentMode) return;
    GraphicsQuality::apply(mode);
    setCurrentMode(mode);
}

void QualityManager::reset() {
    _currentMode = QualityMode::NONE;
}
