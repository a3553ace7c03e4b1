#pragma once
// The page after a crash: what happened, "Try Again?", RESTART and MENU.
class GameMenuController;
class Transform;

class DeathMenuView {
  public:
    static void build(Transform* parent, GameMenuController& controller);
};
