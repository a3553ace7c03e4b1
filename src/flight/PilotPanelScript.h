#pragma once
// The cockpit panel's published readings. The flight model writes the altimeter and the speedometer
// every frame, the day-time model the weather line; the panel component that shows them comes with the
// cockpit display and joins this class then. Main thread only.
#include <string>

#include "platform/Component.h"

class PilotPanelScript : public Component {
  public:
    // The aircraft's world y, metres.
    static inline float altimeterValue = 0.0f;
    // The length of the aircraft's world velocity, m/s.
    static inline float speedometerValue = 0.0f;
    // The weather line of the cockpit display.
    static inline std::string weatherText;

    // The readings back to their values at program start. Tests only.
    static void resetForTests();
};
