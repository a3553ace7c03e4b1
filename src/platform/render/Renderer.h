#pragma once
// The renderer: an engine system that draws every enabled camera in depth order in the render stage,
// opens the immediate-mode pass around the components' onGUI, and presents the picture (and takes the
// screenshots asked for) at the end of the frame. It owns the window or the offscreen context.
//
// Window events: the input system reads SDL's events and hands the window's ones (resizes, focus,
// F11 / Alt+Enter for fullscreen, F3 for the developer overlay) to handleEvent().
#include <chrono>
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/EngineSystem.h"
#include "platform/render/GraphicsContext.h"
#include "platform/render/Image.h"
#include "platform/render/RenderStats.h"

class GpuCache;
class GuiRenderer;
class ScenePass;

class Renderer : public EngineSystem {
  public:
    using Options = GraphicsContext::Options;

    // Opens the window or the offscreen context; throws std::runtime_error with a clear message when
    // neither a display nor a GLES 3 driver is there.
    explicit Renderer(const Options& options = {});
    ~Renderer() override;

    // The most recently created live renderer, or none.
    static Renderer* current();

    GraphicsContext& context() { return *context_; }
    bool offscreen() const;
    // Shows "Loading..." on the game's sky colour (a window only); with Options::loadingPicture the
    // renderer does this as soon as it has a context. When it was last shown (none: never).
    void showLoadingPicture();
    // Off: frames draw nothing and show nothing (the immediate-mode pass still runs, unseen). A
    // headless run with a picture draws only the frames just before it.
    void setDrawing(bool drawing) { drawing_ = drawing; }
    bool drawing() const { return drawing_; }
    std::chrono::steady_clock::time_point loadingShownAt() const { return loadingShownAt_; }
    // When the window first showed anything: the sky's colour, which Options::loadingPicture puts up
    // as soon as there is a context, before the loading picture's text (none: never).
    std::chrono::steady_clock::time_point firstPictureAt() const { return firstPictureAt_; }
    const RenderStats& stats() const { return stats_; }
    // Bytes of new meshes a frame may upload while the game runs (0: no limit): an island streamed in
    // goes up over a few frames instead of stalling one. A scene's first frame, the first frame of the
    // renderer and frames whose picture is kept (screenshots, kept frames) upload everything at once.
    void setUploadBudget(size_t bytes) { uploadBudget_ = bytes; }
    size_t uploadBudget() const { return uploadBudget_; }
    static constexpr size_t kDefaultUploadBudget = size_t(2) << 20;
    // On: meshes and images marked freeAfterUpload drop their CPU copy once uploaded (see GpuCache);
    // for the one renderer of a game run.
    void setFreeUploadedCopies(bool free);

    // --- Window ---
    void handleEvent(const SDL_Event& event);
    // False while the window is minimised, hidden or without focus: the app runs no frames then.
    bool windowActive() const;
    void setFullscreen(bool fullscreen);
    void toggleFullscreen();

    // --- Pictures ---
    // Writes a PNG at the end of the first frame whose world time (unscaled seconds since the world
    // started, so a paused game still gets its picture) has reached `atSeconds`.
    void requestScreenshot(const std::string& path, float atSeconds = 0.0f);
    bool screenshotPending() const { return !screenshotPath_.empty(); }
    // Screenshots written so far (failures are logged and not counted).
    int screenshotsTaken() const { return screenshotsTaken_; }
    // Keep a copy of every finished frame (before it is presented) for lastFrame(); for tests.
    void setKeepFrames(bool keep) { keepFrames_ = keep; }
    const Image& lastFrame() const { return lastFrame_; }
    // The picture as drawn so far in this frame (rows top to bottom).
    Image capture() const;
    // False (with a log line) when the file cannot be written.
    static bool writePng(const Image& image, const std::string& path);

    // --- EngineSystem ---
    void render(World& world) override;
    void beginGUI(World& world) override;
    void endGUI(World& world) override;
    void endFrame(World& world) override;
    void sceneUnloading(World& world) override { sceneChanged_ = true; }

  private:
    void clearToSky();
    // The sky's colour alone, at once (a window only).
    void showSky();
    bool pictureDue(const World& world) const;

    std::unique_ptr<GraphicsContext> context_;
    size_t uploadBudget_ = kDefaultUploadBudget;
    bool sceneChanged_ = true;  // the next frame draws a new scene (or the renderer's first)
    std::unique_ptr<GpuCache> cache_;
    std::unique_ptr<ScenePass> scene_;
    std::unique_ptr<GuiRenderer> gui_;
    RenderStats stats_;
    RenderStats building_;
    std::string screenshotPath_;
    float screenshotAt_ = 0.0f;
    int screenshotsTaken_ = 0;
    bool keepFrames_ = false;
    Image lastFrame_;
    bool focused_ = true;
    bool minimized_ = false;
    int frames_ = 0;
    float renderMs_ = 0.0f;
    float wallFrameMs_ = 0.0f;
    std::chrono::steady_clock::time_point lastEnd_{};
    std::chrono::steady_clock::time_point guiStart_{};
    std::chrono::steady_clock::time_point loadingShownAt_{};
    std::chrono::steady_clock::time_point firstPictureAt_{};
    bool drawing_ = true;
};
