#pragma once
// Keeps a page element on the screen's left edge, centre or right edge, whatever the screen's shape: it
// sets its object's local x to edge x (width / height) / 2 + offset, and with widthFraction a unit-wide
// card's x scale to that fraction of the screen's width less `margin`. It lays out when shown and again
// whenever the screen changes size. World units of the UI camera (the screen is one unit high).
#include "platform/Component.h"

class ScreenAnchor : public Component {
  public:
    float edge = 0.0f;           // -1 left, 0 centre, 1 right
    float offset = 0.0f;         // added to x
    float widthFraction = 0.0f;  // > 0: stretch to this share of the screen's width
    float margin = 0.0f;         // taken off the stretched width

    // The screen's width in UI units now.
    static float screenWidth();

  protected:
    void onEnable() override;
    void update() override;

  private:
    void apply();
    int width_ = 0, height_ = 0;
};
