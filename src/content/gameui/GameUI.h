#pragma once
// The flight display ("gameUI") of the game scene: the on-screen controls a thumb or a mouse flies
// with, seen by the orthographic camera "UICamera" and hit by its click ray in the UI collision world.
//
//   UICamera             Camera: orthographic, 1 unit high, looks along +z, depth 10, UI layer only;
//                        InputManager (before the display, so it runs before the controls read it, and
//                        on while a page hides the display)
//   gameUI               GameUILayout (first: lays the groups out for the screen, again on a resize)
//     LeftControls       bottom left: the yoke's base and "YokeJoystick" (YokeJoystickScript)
//     RightControls      bottom right: "ThrottleBack" (track) and "ThrottleStick"
//                        (ThrottleStickScript); "Flaps" (with "FlapsIndicator", FlapsScript),
//                        "LandingGear", "GroundBrake", "ReverseButton"
//     RudderKeys         bottom centre: "RudderLeft", "RudderRight"
//     TopLeft            "PauseButton", "RefreshButton"
//     TopRight           "SwitchCamera"
//     PanelRows, PlayerUIMessage   top centre and a little above the centre (CockpitPanelView)
//     TurnDeviceMessage  the centre, only on a portrait screen
//
// Where everything sits and how big it is: FlightDisplayLayout, as a function of the screen's size.
// Units: world units of the UI camera, the screen one unit high, so a control of 0.11 is 79 pixels
// at 720p. The display sits at world y = kUiY, well away from the world's own objects, and every object
// of it is on the layer "UI"; world cameras leave that layer out.
#include <string>

#include "flight/FlightDisplayLayout.h"

class GameObject;

class GameUI {
  public:
    static constexpr const char* kRootName = "gameUI";
    static constexpr const char* kCameraName = "UICamera";
    // The screen centre in the world (the UI camera's x and y) and the plane of the controls.
    static constexpr float kUiY = FlightDisplayLayout::kUiY;
    static constexpr float kCameraZ = -10.0f;
    static constexpr const char* kTurnDeviceName = "TurnDeviceMessage";

    // Builds the camera and the display in the current world (inside a scene build) and keeps the
    // "Main Camera", if there is one, from drawing it. Returns the root "gameUI".
    static GameObject* build();
    // Only the camera "UICamera" with its InputManager (what the menu scene's pages are seen through);
    // build() makes it too.
    static GameObject* buildCamera();
    // Makes the display part of the scene `sceneName`, built after the scene's own objects.
    static void addToScene(const std::string& sceneName);
};
