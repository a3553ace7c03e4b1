#pragma once
// Writes the time of day of the level being flown into a text, every frame: "hh:mm", or the full
// weather line ("14:00SUN w(30%) ") when `showFullDayInfo` is set.
#include "platform/Component.h"
#include "platform/Ref.h"

class TextMesh;

class DayTimeScript : public Component {
  public:
    bool showFullDayInfo = false;  // set in the scene
    Ref<TextMesh> timeText;        // set in the scene

  protected:
    void update() override;
};
