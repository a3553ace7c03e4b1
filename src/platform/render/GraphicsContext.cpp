#include "platform/render/GraphicsContext.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <epoxy/gl.h>

#include "platform/Log.h"

GraphicsContext::GraphicsContext(const Options& options) : offscreen_(options.offscreen) {
    // The video driver is chosen when SDL's video starts; offscreen runs need it before anything else
    // (the input system too) starts SDL video.
    if (offscreen_ && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // A phone shows the game in landscape only.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot start video (") + SDL_GetError() +
                                 "); without a display run with --headless");
    // Video stays up for the rest of the process once started: unloading the GL driver between two
    // contexts (tests open many) gains nothing and hides the driver's own allocations from leak reports.
    // SDL unloads the GL library with the last GL window; one load of our own keeps it resident too.
    static const bool keepVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    (void)keepVideo;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool noWindowDriver =
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    // Without a display SDL falls back to a driver that opens no window; a window run would then play
    // on unseen. Unless that driver was asked for by name, say so and stop.
    if (!options.offscreen && noWindowDriver && !std::getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error(
            "there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY "
            "leads to one); run with --headless to play without a window");
    if (driver && std::strcmp(driver, "offscreen") == 0) offscreen_ = true;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!offscreen_) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    const int w = options.width > 0 ? options.width : 1280;
    const int h = options.height > 0 ? options.height : 720;
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: " + error);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot create an OpenGL ES 3.0 context: " + error);
    }
    SDL_GL_MakeCurrent(window_, context_);
    if (epoxy_gl_version() < 30) {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("the graphics driver offers no OpenGL ES 3.0");
    }
    SDL_GL_SetSwapInterval(offscreen_ || !options.vsync ? 0 : 1);
    if (!offscreen_) SDL_SetWindowMinimumSize(window_, 320, 180);
    fullscreen_ = !offscreen_ && options.fullscreen;
    refreshSize();
    Log::info("graphics: {}", describe());
}

GraphicsContext::~GraphicsContext() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GraphicsContext::refreshSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
    const bool changed = w != width_ || h != height_;
    width_ = std::max(w, 1);
    height_ = std::max(h, 1);
    return changed;
}

void GraphicsContext::makeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

void GraphicsContext::swap() {
    SDL_GL_SwapWindow(window_);
}

void GraphicsContext::setFullscreen(bool fullscreen) {
    if (offscreen_ || fullscreen == fullscreen_) return;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        fullscreen_ = fullscreen;
    } else {
        Log::warn("graphics: fullscreen switch failed: {}", SDL_GetError());
    }
    refreshSize();
}

Image GraphicsContext::readPixels() const {
    Image img(width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> bottomUp(img.rgba.size());
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = size_t(width_) * 4;
    for (int y = 0; y < height_; ++y)
        std::memcpy(img.rgba.data() + size_t(y) * row, bottomUp.data() + size_t(height_ - 1 - y) * row, row);
    // The picture is opaque; some drivers leave the alpha of the back buffer undefined.
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
    return img;
}

std::string GraphicsContext::describe() const {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(offscreen_ ? "offscreen " : "window ") + std::to_string(width_) + "x" +
           std::to_string(height_) + ", " + (version ? version : "?") + ", " + (renderer ? renderer : "?");
}
