#pragma once
// Puts a group of the flight display on the left or right edge of the screen, whatever its shape:
// before its first frame it moves its object's world x to +-(width / height) / 2, the edge seen by the
// UI camera (half a unit either side of the centre per unit of aspect), limited to maxDistance. y and z
// stay. Groups are built so their children sit inwards from that origin. It must start before the
// controls under it take their start positions: their scripts come after it in creation order.
#include "platform/Component.h"

class GameUIAnchor : public Component {
  public:
    bool right = false;
    bool left = false;
    float ratio = 1.0f;        // screen width / height, taken when it starts
    float maxDistance = 0.0f;  // world units; 0 means 5

  protected:
    void start() override;
};
