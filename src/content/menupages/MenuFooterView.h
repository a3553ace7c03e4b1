#pragma once
// The menu scene's footer: a bar across the bottom of the screen with the page buttons (shop, map,
// settings, and the more-apps page, which reads "ABOUT" on a desktop).
class MainMenuController;
class Transform;

class MenuFooterView {
  public:
    static constexpr float kY = -0.445f;  // the bar's centre; the screen's bottom edge is -0.5
    static constexpr float kHeight = 0.11f;
    static void build(Transform* parent, MainMenuController& controller);
};
