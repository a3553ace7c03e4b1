#pragma once
// Writes the time of day of the level being flown into a text, every frame: "hh:mm", or the full
// weather line ("14:00SUN w(30%) ") when `showFullDayInfo` is set. Without a level (free flight, and
// the menus, where the home page clears the stored level) it is free flight's time and wind.
// A page gives one of its texts the clock with `DayTimeScript::attachTo(text)`.
#include "platform/Component.h"
#include "platform/Ref.h"

class TextMesh;

class DayTimeScript : public Component {
  public:
    bool showFullDayInfo = false;  // set in the scene
    Ref<TextMesh> timeText;        // set in the scene

    // Adds the script to the text's own object, writing into it from now on (at once, too, so the
    // page's first frame shows the time). Returns the script.
    static DayTimeScript* attachTo(TextMesh* text, bool showFullDayInfo = false);
    // Writes the text now.
    void refresh();

  protected:
    void update() override;
};
