#pragma once
// The big map page: the picture of the world with the islands' names, the aircraft's marker
// (BigMapPlayerScript) and its own BACK button, which returns to the pause page.
class GameMenuController;
class Transform;

class MapMenuView {
  public:
    static void build(Transform* parent, GameMenuController& controller);
};
