#pragma once
// The landing card and the glide-path cue of the flight display, built under its root "gameUI":
//
//   gameUI
//     LandingCard          LandingCardScript; placed by the layout in the middle of the screen, over
//       Card               the message line, clear of the controls and the corners; hidden until a
//         Backdrop         landing is scored
//         Title            "LANDING 87 - SMOOTH"
//         Figures          sink, speed, where it touched down; the centre line, bounces, roll-out
//         Tip              the one tip, on up to three lines
//         Best             the aircraft's best, when beaten
//     GlidePathCue         GlidePathCueScript; beside the cockpit panel's left end, hidden off a final
//       Cue                a scale with the path's middle line, the aircraft's marker moving up and
//                          down (above or below the 3-degree path) and one moving left and right
//
// Units as the display's: the screen is one unit high, z along the UI camera's view.
#include <glm/glm.hpp>

#include "flight/FlightDisplayLayout.h"

class GameObject;
class GameUILayout;

class LandingCardView {
  public:
    static constexpr glm::vec2 kCardSize{0.80f, 0.25f};
    // The card's centre from the screen's centre, at full size: its top under the panel's info line,
    // its bottom above the yoke's and the switches' tops on every screen from 4:3 on.
    static constexpr glm::vec2 kCardCentre{0.0f, 0.145f};
    static constexpr glm::vec2 kCueSize{0.10f, 0.15f};
    // The cue's centre from the screen's top middle: left of the panel, clear of the top-left keys.
    static constexpr glm::vec2 kCueCentre{-FlightDisplayLayout::kPanelSize.x * 0.5f - 0.015f - 0.05f,
                                          -0.085f};
    static constexpr const char* kCardName = "LandingCard";
    static constexpr const char* kCueName = "GlidePathCue";

    // Builds both under `gameUI` and registers them with the display's layout.
    static void build(GameObject* gameUI, GameUILayout* layout);
};
