#pragma once
// The SDL2 window and its OpenGL ES 3.0 context, or an offscreen one (SDL's "offscreen" video driver on
// Mesa's software renderer through EGL) for headless runs and tests. One GLES 3.0 code path serves the
// desktop, the offscreen picture and a phone.
#include <string>

#include <SDL.h>

#include "platform/render/Image.h"

class GraphicsContext {
  public:
    struct Options {
        int width = 1280;  // pixels
        int height = 720;
        bool offscreen = false;  // no window on screen; picture read back for screenshots
        bool fullscreen = false;
        bool vsync = true;            // windows only
        bool loadingPicture = false;  // the renderer shows one at once (windows only)
        std::string title = "Aerolark";
    };

    // Throws std::runtime_error naming what failed (no display, no GLES 3 driver).
    explicit GraphicsContext(const Options& options);
    ~GraphicsContext();
    GraphicsContext(const GraphicsContext&) = delete;
    GraphicsContext& operator=(const GraphicsContext&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_GLContext glContext() const { return context_; }
    bool offscreen() const { return offscreen_; }
    // Drawable size in pixels (may differ from the window size on high-density displays).
    int width() const { return width_; }
    int height() const { return height_; }
    // Reads the drawable size again (after a resize); true when it changed.
    bool refreshSize();
    void makeCurrent();
    void swap();
    void setFullscreen(bool fullscreen);
    bool fullscreen() const { return fullscreen_; }
    // The picture drawn so far this frame, rows top to bottom.
    Image readPixels() const;
    std::string describe() const;

  private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool offscreen_ = false;
    bool fullscreen_ = false;
    int width_ = 0;
    int height_ = 0;
};
