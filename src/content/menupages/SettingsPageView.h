#pragma once
// The menu scene's settings page "Settings": the settings rows both scenes share (SettingsRowsView)
// between the header and the footer.
class MainMenuController;
class Transform;

class SettingsPageView {
  public:
    static void build(Transform* parent, MainMenuController& controller);
};
