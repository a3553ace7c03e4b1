#pragma once
// The menu scene's loading page: the screen dimmed, a pulsing "LOADING..." and one of two pictures
// (LoadingMenuScript picks it by the mode about to be flown) with what is about to be flown under it:
// the world's map for free and test flights, the mission's checkpoint rings for missions and lessons.
class MainMenuController;
class Transform;

class MenuLoadingView {
  public:
    static void build(Transform* parent, MainMenuController& controller);
};
