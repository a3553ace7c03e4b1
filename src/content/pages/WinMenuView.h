#pragma once
// The win page: "COMPLETED!", the praise line, and for a mission the three stars (a cover over each star
// not earned, taken off one by one for a new best), the reward and the pilot's rank badge; for a lesson
// the group's name and its four shields. RESTART, MENU and NEXT (only when a next level exists).
class GameMenuController;
class Transform;

class WinMenuView {
  public:
    static void build(Transform* parent, GameMenuController& controller);
};
