#pragma once
// Keeps a page element on the screen's left edge, centre or right edge, whatever the screen's shape: it
// sets its object's local x to edge x (screen width) / 2 + offset, and with widthFraction a unit-wide
// card's x scale to that fraction of the screen's width less `margin`. It lays out when shown and again
// whenever the screen changes size. World units of the UI camera (the screen is one unit high).
#include "platform/Component.h"

class ScreenAnchor : public Component {
  public:
    float edge = 0.0f;           // -1 left, 0 centre, 1 right
    float offset = 0.0f;         // added to x
    float widthFraction = 0.0f;  // > 0: stretch to this share of the screen's width
    float margin = 0.0f;         // taken off the stretched width
    // Vertically: 0 leaves y alone; -1 bottom, 1 top sets y to vEdge x viewHeight / 2 + vOffset.
    float vEdge = 0.0f;
    bool fullHeight = false;  // a unit-high card's y scale follows viewHeight
    float vOffset = 0.0f;

    // The screen's width in UI units now.
    static float screenWidth();
    // How many UI units the UI camera shows from the bottom of the screen to the top: 1 unless a scene
    // zooms its UI camera out to fit a narrow screen (the menu scene on a portrait phone).
    static float viewHeight();
    static void setViewHeight(float height);

  protected:
    void onEnable() override;
    void update() override;

  private:
    void apply();
    int width_ = 0, height_ = 0;
    float viewHeight_ = 1.0f;
    static inline float sharedViewHeight_ = 1.0f;
};
