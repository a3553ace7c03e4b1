#pragma once
// The game scene's settings page: the shared settings rows (SettingsRowsView, the same as the menu's) and
// BACK to the pause page.
class GameMenuController;
class Transform;

class SettingsMenuView {
  public:
    static void build(Transform* parent, GameMenuController& controller);
};
