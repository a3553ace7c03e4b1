#pragma once
// Dear ImGui on the renderer's context (its SDL2 and OpenGL ES 3 backends): one ImGui frame around the
// immediate-mode pass, drawn over the cameras' picture.
#include <memory>

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/render/Image.h"

class GraphicsContext;
class GpuCache;
struct ImFont;
struct ImGuiContext;

class GuiRenderer {
  public:
    GuiRenderer(GraphicsContext& context, GpuCache& cache);
    ~GuiRenderer();
    GuiRenderer(const GuiRenderer&) = delete;
    GuiRenderer& operator=(const GuiRenderer&) = delete;

    // The renderer whose pass is open, or none.
    static GuiRenderer* current();

    void beginFrame(int width, int height);
    // Ends the ImGui frame; draws it unless `draw` is false.
    void endFrame(bool draw = true);
    bool inFrame() const { return inFrame_; }
    void processEvent(const SDL_Event& event);

    GLuint texture(const std::shared_ptr<Image>& image);
    ImFont* font() const { return font_; }

  private:
    GraphicsContext& context_;
    GpuCache& cache_;
    ImGuiContext* imgui_ = nullptr;
    ImFont* font_ = nullptr;
    bool inFrame_ = false;
    bool fontPixelsFreed_ = false;  // the atlas pixels and font file dropped after the first upload
};
