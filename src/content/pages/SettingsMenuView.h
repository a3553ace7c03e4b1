#pragma once
// The game scene's settings page: the settings as they stand (controls, speed unit, time of day) and
// BACK to the pause page. Changing them comes with the menu scene's settings page.
class GameMenuController;
class Transform;

class SettingsMenuView {
  public:
    static constexpr const char* kCueButton = "GlidePathCueButton";
    static void build(Transform* parent, GameMenuController& controller);
};
