#pragma once
// The menu scene's map page "Map": the game scene's big map of the world, its marker on the home the
// next free flight starts from, and BACK ("CloseMenuButton", which brings the header and footer back).
class MainMenuController;
class Transform;

class MenuMapView {
  public:
    static void build(Transform* parent, MainMenuController& controller);
};
