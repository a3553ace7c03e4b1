#pragma once
// The menu scene's info popup (InfoPopupScript): a title, a text and OK ("InfoPopup_OK") on a plate in
// the middle of the screen, over every page. The shop shows it after a purchase.
class MainMenuController;
class Transform;

class InfoPopupView {
  public:
    static void build(Transform* parent, MainMenuController& controller);
};
