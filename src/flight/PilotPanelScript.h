#pragma once
// The cockpit panel on the flight display: three rows (speed and altitude; the clock or, in missions and
// lessons, the level timer; the current goal), the weather line and the information line, refreshed
// every updateInterval seconds (the information line every frame). Speeds show in the unit of the
// settings. Main thread only.
//
// The static readings are published by others: the flight model writes the altimeter and the
// speedometer every frame, the day-time model the weather line; missions set `info` to their name.
#include <optional>
#include <string>

#include "platform/Component.h"

class GameObject;
class TextMesh;

class PilotPanelScript : public Component {
  public:
    // The aircraft's world y, metres.
    static inline float altimeterValue = 0.0f;
    // The length of the aircraft's world velocity, m/s.
    static inline float speedometerValue = 0.0f;
    // The weather line of the cockpit display.
    static inline std::string weatherText;
    // The information line: the name of the last mission started (none before the first).
    static inline std::optional<std::string> info;

    TextMesh* firstRow = nullptr;
    TextMesh* secondRow = nullptr;
    TextMesh* thirdRow = nullptr;
    TextMesh* weatherTextMesh = nullptr;
    TextMesh* infoText = nullptr;        // may be absent
    GameObject* timerText = nullptr;     // the level timer's display
    float updateInterval = 0.5f;         // seconds between refreshes
    float timeleft = 0.0f;               // seconds until the next refresh
    std::string speedUnit;               // "kmh", "mph" or "knots", as last shown
    float speedometerMultiplier = 5.0f;  // m/s to the shown km/h value

    // "137 kmh / 512 m": the speed (already in the player's unit) with no decimals, the unit, the height.
    std::string getSpeedAndAltitude(float speed);
    // "<destination> : <distance><unit>" for the current contract.
    std::string getJobInformation();
    // One refresh of the rows now.
    void refresh();

    // The readings back to their values at program start. Tests only.
    static void resetForTests();

  protected:
    void start() override;
    void update() override;
};
