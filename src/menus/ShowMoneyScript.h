#pragma once
// A text that shows the player's money ("52300$"): refreshed in the first frame after it is shown and
// then every 29 frames.
#include "platform/Component.h"

class TextMesh;

class ShowMoneyScript : public Component {
  public:
    TextMesh* textMesh = nullptr;
    int counter = 30;
    float updateInterval = 1.0f;  // kept from the scene's values; nothing reads it

  protected:
    void onEnable() override;
    void start() override;
    void update() override;
};
