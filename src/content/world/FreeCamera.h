#pragma once
// The content viewer's camera: W/S forward and back, A/D sideways, Q/E down and up (Shift for ten
// times the speed), arrow keys or a mouse drag to look around. Moves by unscaled frame time, so it
// also flies while the game is paused. It keeps every other camera (and its ear) off.
#include "platform/Component.h"

class FreeCamera : public Component {
  public:
    float speed = 40.0f;        // m/s
    float turnRate = 60.0f;     // degrees per second for the arrow keys
    float mouseDegrees = 0.2f;  // degrees per pixel of mouse drag

  protected:
    void update() override;

  private:
    float lastMouseX_ = 0.0f, lastMouseY_ = 0.0f;
    bool dragging_ = false;
};
