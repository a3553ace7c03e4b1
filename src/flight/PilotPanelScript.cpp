/*
 * Writes the cockpit panel's texts from the static readings, the speed unit in the settings and
 * the current PlayFeed. start() chooses between the timer and the second row and arms a countdown;
 * update() runs it down by frame time and calls refresh() when it expires, so the rows can trail
 * the readings by up to updateInterval. A text mesh that is null is skipped.
 */
#include "flight/PilotPanelScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "flight/PlayFeed.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/TextMesh.h"
#include "progress/GameSettings.h"
#include "progress/Registry.h"
#include "progress/UnitConvert.h"

namespace {
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
// "{0:F0}": no decimals, half away from zero, as the game's number format rounds.
std::string fixed0(float v) {
    char buf[32];
    double r = std::round(double(v));
    // Minus zero compares equal to 0.0, so this swaps it for plain zero: -0.4 rounds to -0 and
    // would print with its sign.
    if (r == 0.0) r = 0.0;  // no "-0"
    std::snprintf(buf, sizeof buf, "%.0f", r);
    return buf;
}
void setText(TextMesh* mesh, const std::string& text) {
    if (mesh) mesh->text = text;
}
}  // namespace

void PilotPanelScript::resetForTests() {
    altimeterValue = 0.0f;
    speedometerValue = 0.0f;
    weatherText.clear();
    info.reset();
}

void PilotPanelScript::start() {
    timeleft = updateInterval;
    PlayFeed& play = PlayFeed::current();
    // Read once here, whereas refresh() asks for the kind of rows again each time.
    const bool timed = play.rows() == PlayFeed::Rows::Level;
    if (secondRow) secondRow->gameObject()->setActive(!timed);
    if (timerText) timerText->setActive(timed);
    if (auto mission = play.missionName()) info = *mission;
}

std::string PilotPanelScript::getSpeedAndAltitude(float speed) {
    speedUnit = lower(std::string(GameSettings::name(GameSettings::instance().getSpeedType())));
    return fixed0(speed) + " " + speedUnit + " / " + fixed0(altimeterValue) + " m";
}

std::string PilotPanelScript::getJobInformation() {
    PlayFeed& play = PlayFeed::current();
    const std::string unit =
        UnitConvert::getDistanceUnit(GameSettings::name(GameSettings::instance().getSpeedType()));
    // The same unit goes into the conversion and the suffix, so number and label agree.
    const int d =
        UnitConvert::getDistanceValue(Registry::vehicleCurrentPosition, play.jobDestinationPosition(), unit);
    return play.jobDestination() + " : " + std::to_string(d) + unit;
}

void PilotPanelScript::refresh() {
    PlayFeed& play = PlayFeed::current();
    // With the default multiplier a reading of 30 m/s goes into the conversion as 150.
    const float speed = UnitConvert::getUserSpeed(GameSettings::name(GameSettings::instance().getSpeedType()),
                                                  speedometerValue * speedometerMultiplier);
    setText(firstRow, getSpeedAndAltitude(speed));
    using Rows = PlayFeed::Rows;
    switch (play.rows()) {
        case Rows::Level:
            setText(thirdRow, upper(play.checkPointInfo()));
            break;
        case Rows::Job:
            setText(secondRow, play.timeString());
            setText(thirdRow, upper(getJobInformation()));
            break;
        case Rows::FreeFlight:
            setText(secondRow, play.timeString());
            setText(thirdRow, "FLIGHT WORLD");
            break;
        case Rows::TestDrive:
            setText(secondRow, play.timeString());
            setText(thirdRow, "TEST DRIVE");
            break;
        // The second and third rows keep their last text, while speed, altitude and weather still
        // refresh.
        case Rows::Unchanged:
            break;
    }
    setText(weatherTextMesh, weatherText);
}

void PilotPanelScript::update() {
    timeleft -= Time::deltaTime();
    if (timeleft <= 0.0f) {
        refresh();
        // Restarts from the full interval and drops any overshoot, so a 2 s frame gives one
        // refresh, not four.
        timeleft = updateInterval;
    }
    if (infoText) infoText->text = info.value_or("");
}
