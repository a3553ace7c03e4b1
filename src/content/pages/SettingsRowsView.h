#pragma once
// The settings page's content, shared by both scenes: one line per row of SettingsRows (its title on
// the left, its choice buttons to the right, a gold frame on the chosen one that slides to a new
// choice), the device clock and the fast-day clock on their time buttons, and the SettingsMenuScript
// that runs them. The rows share the height given, so a new row in SettingsRows needs nothing here.
#include <glm/glm.hpp>

class SettingsMenuScript;
class Transform;

class SettingsRowsView {
  public:
    static constexpr float kWidth = 1.26f;  // fits a 4:3 screen
    // Builds the rows under `page` (the script on the page's object), between y = top and y = bottom.
    static SettingsMenuScript* build(Transform* page, float top, float bottom);
};
