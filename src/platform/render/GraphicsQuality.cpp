/*
 * Keeps the quality settings as static state shared by the whole program: apply() overwrites
 * fields from a level's preset, and readers take the fields directly. The chosen level itself is
 * not stored here, so it cannot be asked for later. shadowMapSize() converts the resolution
 * setting on each call, so it follows a later apply() or reset().
 */
#include "platform/render/GraphicsQuality.h"

int GraphicsQuality::antiAliasing = 0;
ShadowQuality GraphicsQuality::shadows = ShadowQuality::HardOnly;
ShadowResolution GraphicsQuality::shadowResolution = ShadowResolution::Medium;
float GraphicsQuality::shadowDistance = 150.0f;
AnisotropicFiltering GraphicsQuality::anisotropicFiltering = AnisotropicFiltering::Enable;
int GraphicsQuality::forcedAnisotropy = 4;

void GraphicsQuality::apply(QualityLevel level) {
    switch (level) {
        case QualityLevel::LOW:
            antiAliasing = 0;
            shadows = ShadowQuality::Disable;
            anisotropicFiltering = AnisotropicFiltering::Enable;
            break;
        case QualityLevel::NORMAL:
        // NORMAL falls through to HIGH, so both give identical settings; they differ from LOW only
        // in forcing anisotropic filtering.
        case QualityLevel::HIGH:
            antiAliasing = 0;
            shadows = ShadowQuality::Disable;
            anisotropicFiltering = AnisotropicFiltering::ForceEnable;
            break;
        case QualityLevel::BEST:
            antiAliasing = 0;
            shadows = ShadowQuality::HardOnly;
            shadowResolution = ShadowResolution::Medium;
            anisotropicFiltering = AnisotropicFiltering::ForceEnable;
            break;
        case QualityLevel::NONE:
            break;
    }
}

const char* GraphicsQuality::name(QualityLevel level) {
    switch (level) {
        case QualityLevel::NONE:
            return "NONE";
        case QualityLevel::LOW:
            return "LOW";
        case QualityLevel::NORMAL:
            return "NORMAL";
        case QualityLevel::HIGH:
            return "HIGH";
        case QualityLevel::BEST:
            return "BEST";
    }
    // Reached only by a value outside the enum, such as a cast integer, so the caller still gets a
    // printable string.
    return "NONE";
}

void GraphicsQuality::reset() {
    antiAliasing = 0;
    shadows = ShadowQuality::HardOnly;
    shadowResolution = ShadowResolution::Medium;
    shadowDistance = 150.0f;
    anisotropicFiltering = AnisotropicFiltering::Enable;
}

int GraphicsQuality::shadowMapSize() {
    switch (shadowResolution) {
        case ShadowResolution::Low:
            return 512;
        case ShadowResolution::Medium:
            return 1024;
        case ShadowResolution::High:
            return 2048;
        case ShadowResolution::VeryHigh:
            return 4096;
    }
    // A value outside the enum gets the same size as Medium.
    return 1024;
}
