#pragma once
// Turns its object about the world's up axis at a steady rate (the showcase stand).
#include "platform/Component.h"

class Turntable : public Component {
  public:
    float degreesPerSecond = 20.0f;

  protected:
    void update() override;
};
