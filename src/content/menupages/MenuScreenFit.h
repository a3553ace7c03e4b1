#pragma once
// Keeps the menu's pages whole on a narrow screen: the pages are drawn for a landscape screen at least
// kDesignWidth units wide (a 4:3 screen, one unit high); on anything narrower (a phone held upright)
// the UI camera zooms out until that width fits, and the header and footer keep to the screen's top
// and bottom edges (ScreenAnchor's view height). Wider screens are left as they are. On the UI camera;
// it lays out again whenever the window changes size, and puts the shared view height back when its
// scene goes, so the game scene's pages are not zoomed.
#include "platform/Component.h"

class Camera;

class MenuScreenFit : public Component {
  public:
    static constexpr float kDesignWidth = 1.34f;  // UI units
    // The UI units the screen shows from bottom to top for a screen of that width over height.
    static float viewHeightFor(float aspect);

  protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

  private:
    void fit();
    Camera* camera_ = nullptr;
    int width_ = 0, height_ = 0;
};
