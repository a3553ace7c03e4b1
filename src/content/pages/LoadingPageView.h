#pragma once
// The page shown while the next scene loads: the screen dimmed and a pulsing "LOADING...".
class GameMenuController;
class Transform;

class LoadingPageView {
  public:
    static void build(Transform* parent, GameMenuController& controller);
};
