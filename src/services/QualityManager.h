#pragma once
// The game's graphics quality mode: kept in the persistent store under "QualityManager_qualitymode",
// applied to the engine's quality settings (anti-aliasing, shadows, shadow resolution, anisotropic
// filtering). The game applies the stored mode (or the default, HIGH) as it starts.
#include <optional>
#include <string>

#include "platform/render/GraphicsQuality.h"

class QualityManager {
  public:
    using QualityMode = QualityLevel;
    static constexpr QualityMode defaultMode = QualityMode::HIGH;

    // The stored mode; the default when none is stored or the stored name is not a mode.
    static QualityMode currentMode();
    // Stores the mode's name and makes it the mode applied in this run.
    static void setCurrentMode(QualityMode mode);
    // Sends "quality " + the stored mode's name, then applies it (a fixed mode in its place).
    static void setQualitySettings();
    // Applies a mode unless it is the one applied already: LOW to BEST set the engine's settings,
    // NONE changes none; either way it becomes the stored mode.
    static void setQualitySettings(QualityMode mode);

    static std::optional<QualityMode> parse(const std::string& name);

    // The settings page's graphics row, stored under "graphics_mode": "AUTO" (the default: the frame
    // rate picks the mode) or the name of a fixed mode, which stops the switching.
    static constexpr const char* kAuto = "AUTO";
    static bool automatic();
    // The fixed mode, or none for AUTO (a stored name that is no mode counts as AUTO).
    static std::optional<QualityMode> fixedMode();
    // nullopt: AUTO. A fixed mode is applied at once and becomes the stored mode.
    static void setFixedMode(std::optional<QualityMode> mode);
    // The row's text: "AUTO", "LOW", "NORMAL", "HIGH" or "BEST".
    static std::string graphicsRowText();
    // The mode applied in this run (NONE before the first); for tests.
    static QualityMode appliedMode() { return _currentMode; }
    static void reset();

  private:
    static QualityMode _currentMode;
};
