/*
 * Writes the current settings into whichever text meshes have been assigned; a null one is
 * skipped. The cue is refreshed every update, the other lines only on enabling, so a change made
 * while the page is open does not reach them until it is enabled again.
 */
#include "content/pages/SettingsSummary.h"

#include "platform/render/TextMesh.h"
#include "progress/GameSettings.h"

const char* SettingsSummary::cueText(GameSettings::GlidePathCue setting) {
    switch (setting) {
        case GameSettings::GlidePathCue::ALWAYS:
            return "ON";
        case GameSettings::GlidePathCue::NEVER:
            return "OFF";
        case GameSettings::GlidePathCue::LANDING_LESSONS:
            // Leaves the switch for the shared return below, which also answers for a value
            // outside the enum.
            break;
    }
    return "IN LESSONS";
}

void SettingsSummary::update() {
    if (cue) cue->text = cueText(GameSettings::instance().getGlidePathCue());
}

void SettingsSummary::onEnable() {
    // Sets the cue at once instead of leaving its old text until the next update.
    update();
    const GameSettings& s = GameSettings::instance();
    if (controls)
        controls->text =
            s.getInputMode() == GameSettings::InputMode::GYROSCOPE ? "Tilt the device" : "Yoke on the screen";
    if (speed) {
        // There is no default case, so an unlisted value would leave the previous text standing.
        switch (s.getSpeedType()) {
            case GameSettings::SpeedType::KMH:
                speed->text = "km/h";
                break;
            case GameSettings::SpeedType::MPH:
                speed->text = "mph";
                break;
            case GameSettings::SpeedType::KNOTS:
                speed->text = "knots";
                break;
        }
    }
    if (time) {
        switch (s.getTimeMode()) {
            case GameSettings::TimeMode::REAL:
                time->text = "The device's clock";
                break;
            case GameSettings::TimeMode::FAST_DAYS:
                time->text = "A day every hour";
                break;
            case GameSettings::TimeMode::ALWAYS_DAY:
                time->text = "Always day";
                break;
            case GameSettings::TimeMode::ALWAYS_NIGHT:
                time->text = "Always night";
                break;
        }
    }
}
