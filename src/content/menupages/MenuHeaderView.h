#pragma once
// The menu scene's header: the game scene's bar (HeaderView) with the pilot's level and money, and on
// the home page the game's emblem where the other pages show their back button.
class MainMenuController;
class Transform;

class MenuHeaderView {
  public:
    static void build(Transform* parent, MainMenuController& controller);
};
