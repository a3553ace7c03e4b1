/*
 * Drives one frame through render(), beginGUI(), endGUI() and endFrame(), in that order. render()
 * gathers the world and draws its cameras, the two GUI calls open and close the immediate-mode
 * pass over that picture, and endFrame() reads the picture back if asked and then presents it.
 * Counts build up in building_ during the frame and reach stats_ in endGUI(), so readers of
 * stats() see a finished frame. With drawing off, the calls still arrive but nothing is drawn or
 * presented.
 */
#include "platform/render/Renderer.h"

#include <epoxy/gl.h>
#include <imgui.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cfloat>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DevOverlay.h"
#include "platform/render/GpuCache.h"
#include "platform/render/Gui.h"
#include "platform/render/GuiRenderer.h"
#include "platform/render/ScenePass.h"
#include "platform/render/Screen.h"

namespace {
Renderer* gCurrent = nullptr;
using Clock = std::chrono::steady_clock;
float msSince(Clock::time_point t) {
    return std::chrono::duration<float, std::milli>(Clock::now() - t).count();
}
}  // namespace

Renderer* Renderer::current() {
    return gCurrent;
}

Renderer::Renderer(const Options& options) {
    context_ = std::make_unique<GraphicsContext>(options);
    // The window shows the sky's colour as soon as it has a context: a clear needs no shader, where the
    // text needs the immediate-mode pass's font atlas and shaders (0.02-0.03 s on a software
    // rasteriser), so "Loading..." follows on it a moment later.
    if (options.loadingPicture) showSky();
    // Creation follows dependency: the cache needs a current context, and the GUI and scene passes
    // both hold the cache. The destructor releases them in the opposite direction.
    cache_ = std::make_unique<GpuCache>();
    gui_ = std::make_unique<GuiRenderer>(*context_, *cache_);
    // The loading picture goes up before the scene's shaders are compiled and anything is built.
    if (options.loadingPicture) showLoadingPicture();
    scene_ = std::make_unique<ScenePass>(*cache_);
    Screen::setSize(context_->width(), context_->height());
    Screen::setFullScreen(context_->fullscreen());
    float dpi = 0.0f;
    if (!context_->offscreen() && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0) Screen::setDpi(dpi);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gCurrent = this;
}

Renderer::~Renderer() {
    if (gCurrent == this) gCurrent = nullptr;
    // The members delete GL objects as they go, which acts on whichever context is current, so
    // this renderer's own has to be current first.
    context_->makeCurrent();
    gui_.reset();
    scene_.reset();
    cache_.reset();
    context_.reset();
}

void Renderer::setFreeUploadedCopies(bool free) {
    cache_->setFreeUploadedCopies(free);
}

bool Renderer::offscreen() const {
    return context_->offscreen();
}

void Renderer::clearToSky() {
    const int w = context_->width(), h = context_->height();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glClearColor(0.42f, 0.62f, 0.88f, 1.0f);  // the daytime sky's horizon
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::showSky() {
    if (context_->offscreen()) return;
    context_->makeCurrent();
    clearToSky();
    context_->swap();
    // A zero time point stands for "not yet", so just the first picture sets this;
    // showLoadingPicture() keeps to the same rule.
    if (firstPictureAt_.time_since_epoch().count() == 0) firstPictureAt_ = Clock::now();
}

void Renderer::showLoadingPicture() {
    if (context_->offscreen()) return;
    context_->makeCurrent();
    const int w = context_->width(), h = context_->height();
    clearToSky();
    gui_->beginFrame(w, h);
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    const char* text = "Loading...";
    // Five percent of the height, but at least 24 pixels: 720 rows give 36, while 400 rows would
    // give 20 and get 24.
    const float size = std::max(24.0f, float(h) * 0.05f);
    const ImVec2 extent = gui_->font()->CalcTextSizeA(size, FLT_MAX, 0.0f, text);
    draw->AddText(gui_->font(), size, ImVec2((float(w) - extent.x) * 0.5f, (float(h) - extent.y) * 0.5f),
                  IM_COL32(255, 255, 255, 230), text);
    ImGui::EndFrame();
    gui_->endFrame();
    context_->swap();
    loadingShownAt_ = Clock::now();
    if (firstPictureAt_.time_since_epoch().count() == 0) firstPictureAt_ = loadingShownAt_;
}

// ---------------------------------------------------------------------------------------------------
// Window

void Renderer::handleEvent(const SDL_Event& event) {
    if (gui_) gui_->processEvent(event);
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED:
                context_->refreshSize();
                Screen::setSize(context_->width(), context_->height());
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                // Focus and minimising are tracked apart because windowActive() needs both: a
                // window restored without focus still counts as inactive.
                focused_ = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                focused_ = false;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                minimized_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                minimized_ = false;
                break;
            default:
                break;
        }
    } else if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        const SDL_Keycode key = event.key.keysym.sym;
        const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) toggleFullscreen();
        if (key == SDLK_F3) DevOverlay::toggle();
    }
}

bool Renderer::windowActive() const {
    return context_->offscreen() || (focused_ && !minimized_);
}

void Renderer::setFullscreen(bool fullscreen) {
    context_->setFullscreen(fullscreen);
    Screen::setSize(context_->width(), context_->height());
    // Reports the state the context ended up in, not the one requested.
    Screen::setFullScreen(context_->fullscreen());
}

void Renderer::toggleFullscreen() {
    setFullscreen(!context_->fullscreen());
}

// ---------------------------------------------------------------------------------------------------
// Pictures

void Renderer::requestScreenshot(const std::string& path, float atSeconds) {
    // One request is held at a time; a second call before the picture is taken replaces the first.
    screenshotPath_ = path;
    screenshotAt_ = atSeconds;
}

Image Renderer::capture() const {
    return context_->readPixels();
}

bool Renderer::writePng(const Image& image, const std::string& path) {
    // Four bytes per pixel, so a row is width * 4 bytes. An empty image is refused before the
    // writer is called, and fails the same way.
    if (image.width <= 0 || image.height <= 0 ||
        !stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        Log::error("screenshot {}: cannot write the file", path);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------
// The frame

void Renderer::render(World& world) {
    const auto start = Clock::now();
    context_->makeCurrent();
    // refreshSize() has to come first, because the comparisons after it read the size it updates.
    // They also catch a Screen size that was set from elsewhere.
    if (context_->refreshSize() || Screen::width() != context_->width() ||
        Screen::height() != context_->height())
        Screen::setSize(context_->width(), context_->height());
    building_ = RenderStats{};
    if (!drawing_) return;
    cache_->applyQuality();
    const bool spread = uploadBudget_ > 0 && !sceneChanged_ && !keepFrames_ && !pictureDue(world);
    cache_->beginFrame(spread ? uploadBudget_ : 0);
    // Cleared only by a frame that draws: frames skipped above leave it set, so the first drawn
    // frame of a scene still uploads without a limit.
    sceneChanged_ = false;
    scene_->gather(world);
    const std::vector<Camera*>& cameras = scene_->cameras();  // the gathered world's, in depth order
    // Pixels no camera covers stay black. A first camera over the whole screen that clears it (or
    // draws its sky over it) leaves nothing of this clear to see: a software rasteriser pays a full
    // pass over the colour and depth buffers for each clear.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (cameras.empty() ||
        !ScenePass::coversScreen(*cameras.front(), context_->width(), context_->height())) {
        // glClear obeys the scissor box and the write masks, so whatever earlier passes left there
        // is opened up; otherwise parts of the old picture could stay.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, context_->width(), context_->height());
        glDepthMask(GL_TRUE);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    for (Camera* camera : cameras)
        scene_->drawCamera(*camera, context_->width(), context_->height(), building_);
    renderMs_ = msSince(start);
}

void Renderer::beginGUI(World& world) {
    // Waits out the scene's remaining work before the clock starts, so that it is not charged to
    // the GUI pass.
    if (ScenePass::passTiming()) glFinish();
    const auto start = Clock::now();
    guiStart_ = start;
    // A frame that is not drawn builds no immediate-mode frame: Gui only draws, so nothing reads it,
    // and Gui::active() says so, as in a run without a renderer.
    if (drawing_) gui_->beginFrame(context_->width(), context_->height());
    Gui::beginPass();
    renderMs_ += msSince(start);
}

void Renderer::endGUI(World& world) {
    const auto start = Clock::now();
    Gui::endPass();
    // The overlay is itself part of this frame, whose counts are not complete yet, so it shows the
    // previously published ones.
    if (drawing_) DevOverlay::draw(stats_, wallFrameMs_);
    gui_->endFrame(drawing_);
    if (ScenePass::passTiming()) {
        glFinish();
        building_.guiMs = msSince(guiStart_);
    }
    renderMs_ += msSince(start);
    // The sum of the timed stretches in render(), beginGUI() and here; time the components spend
    // between the two GUI calls is left out, though guiMs includes it.
    building_.renderMs = renderMs_;
    building_.deferredUploads = int(cache_->deferredUploads());
    building_.uploadedBytes = cache_->uploadedBytes();
    stats_ = building_;
}

bool Renderer::pictureDue(const World& world) const {
    // The small allowance absorbs rounding in the summed time: a picture asked for at 2 s is due
    // at 1.9999995 s, not a frame later.
    return !screenshotPath_.empty() && world.time().unscaledTime + 1e-6 >= double(screenshotAt_);
}

void Renderer::endFrame(World& world) {
    if (!drawing_) return;
    // The picture is complete here: cameras, then the immediate-mode pass.
    if (pictureDue(world)) {
        const std::string path = screenshotPath_;
        // Cleared before writing, so a path that cannot be written is logged once and not tried
        // again each frame.
        screenshotPath_.clear();
        if (writePng(context_->readPixels(), path)) {
            screenshotsTaken_++;
            Log::info("screenshot {} ({}x{}) at {:.2f} s", path, context_->width(), context_->height(),
                      world.time().unscaledTime);
        }
    }
    // Read before the swap, after which the back buffer's contents are undefined.
    if (keepFrames_) lastFrame_ = context_->readPixels();
    context_->swap();
    if (++frames_ % 120 == 0) cache_->collect();
    const auto now = Clock::now();
    // Measured from one endFrame() to the next, so it includes waiting in the swap. The first
    // frame has no predecessor and leaves the value at 0.
    if (lastEnd_.time_since_epoch().count() != 0)
        wallFrameMs_ = std::chrono::duration<float, std::milli>(now - lastEnd_).count();
    lastEnd_ = now;
}
