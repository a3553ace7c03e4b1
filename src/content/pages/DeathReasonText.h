#pragma once
// The death page's line saying what ended the flight, in the player's words; set each time it shows.
#include "platform/Component.h"

class TextMesh;

class DeathReasonText : public Component {
  public:
    TextMesh* text = nullptr;

  protected:
    void onEnable() override;
};
