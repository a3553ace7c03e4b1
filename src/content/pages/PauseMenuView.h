#pragma once
// The pause page: the title, the mode's description ("FLIGHT WORLD", a mission's task, ...), RESUME,
// and a row of RESTART, MAP, SETTINGS and MENU.
class GameMenuController;
class Transform;

class PauseMenuView {
  public:
    static void build(Transform* parent, GameMenuController& controller);
};
