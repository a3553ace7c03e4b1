#pragma once
// The size of the picture the game draws into, in pixels. The renderer keeps it up to date (window
// resizes, fullscreen); without a renderer it reads 1280 x 720 so layout code still has numbers.
class Screen {
  public:
    static int width();
    static int height();
    // Dots per inch of the display (96 when unknown).
    static float dpi();
    static bool fullScreen();
    // False in a run that draws no frame at all (headless without a picture): work whose only use is to
    // pick what is drawn (a mesh's look for the camera's distance) may be skipped. True otherwise, and
    // in tests.
    static bool seen();

    // Set by the renderer; tests may set a size without a window.
    static void setSize(int width, int height);
    static void setDpi(float dpi);
    static void setFullScreen(bool fullScreen);
    static void setSeen(bool seen);
    static void reset();
};
