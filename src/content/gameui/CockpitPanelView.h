#pragma once
// The cockpit panel and the message line of the flight display, built under its root "gameUI":
//
//   gameUI
//     PanelRows            PilotPanelScript; a translucent backdrop at the top centre
//       FirstRow           speed and altitude, the biggest line ("137 kmh / 512 m")
//       SecondRow          the clock (free flight, try, contracts)
//       LevelTimer         the session's level timer, moved here, in the second row's place (missions
//                          and lessons; the panel shows one of the two)
//       ThirdRow           the goal ("FLIGHT WORLD", "3/10", "HOME BAY : 4km")
//       WeatherText        the weather line
//       InfoText           the information line (the last mission's name)
//     PlayerUIMessage      PlayerUIMessageScript: one centred line a little above the screen's centre
//       Backdrop           MessageBackdrop: a dark plate sized to the text
//
// Units as the display's: the screen is one unit high, x and y from its centre, z along the UI
// camera's view (smaller is in front). Everything here is on the layer "UI".
#include <glm/glm.hpp>

#include "flight/FlightDisplayLayout.h"

class GameObject;

class CockpitPanelView {
  public:
    // The panel's centre from the screen's top middle, at full size.
    static constexpr glm::vec2 kPanelCentre{0.0f, -FlightDisplayLayout::kPanelSize.y * 0.5f};
    static constexpr const char* kPanelName = "PanelRows";
    static constexpr const char* kMessageName = "PlayerUIMessage";

    // Builds both under `gameUI` (inside the scene's build). Returns the panel object.
    static GameObject* build(GameObject* gameUI);
};
