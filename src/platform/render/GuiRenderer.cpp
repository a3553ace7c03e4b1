#include "platform/render/GuiRenderer.h"

#include <fstream>

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "platform/Log.h"
#include "platform/render/Font.h"
#include "platform/render/GpuCache.h"
#include "platform/render/GraphicsContext.h"

namespace {
GuiRenderer* gCurrent = nullptr;
}

GuiRenderer* GuiRenderer::current() {
    return gCurrent;
}

GuiRenderer::GuiRenderer(GraphicsContext& context, GpuCache& cache) : context_(context), cache_(cache) {
    IMGUI_CHECKVERSION();
    imgui_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(imgui_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the overlay keeps no layout file
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    if (std::ifstream(Font::defaultPath()).good())
        font_ = io.Fonts->AddFontFromFileTTF(Font::defaultPath(), 32.0f);
    if (!font_) {
        Log::warn("gui: {} missing, using the built-in font", Font::defaultPath());
        font_ = io.Fonts->AddFontDefault();
    }
    io.FontGlobalScale = 15.0f / 32.0f;  // the overlay's windows; labels pick their own size
    ImGui_ImplSDL2_InitForOpenGL(context_.window(), context_.glContext());
    ImGui_ImplOpenGL3_Init("#version 300 es");
    gCurrent = this;
}

GuiRenderer::~GuiRenderer() {
    if (gCurrent == this) gCurrent = nullptr;
    ImGui::SetCurrentContext(imgui_);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(imgui_);
}

void GuiRenderer::beginFrame(int width, int height) {
    ImGui::SetCurrentContext(imgui_);
    gCurrent = this;
    ImGui_ImplOpenGL3_NewFrame();
    if (!fontPixelsFreed_) {
        // The first NewFrame uploaded the font atlas; its pixels (1.25 MiB) and the font file (0.7 MiB)
        // are read by nothing else, since the atlas is never rebuilt (labels scale the one size).
        ImGui::GetIO().Fonts->ClearTexData();
        ImGui::GetIO().Fonts->ClearInputData();
        fontPixelsFreed_ = true;
    }
    ImGui_ImplSDL2_NewFrame();
    // The drawable size, which the offscreen picture and high-density screens need.
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(float(width), float(height));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    ImGui::NewFrame();
    inFrame_ = true;
}

void GuiRenderer::endFrame(bool draw) {
    if (!inFrame_) return;
    inFrame_ = false;
    ImGui::SetCurrentContext(imgui_);
    ImGui::Render();
    if (!draw) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, context_.width(), context_.height());
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void GuiRenderer::processEvent(const SDL_Event& event) {
    ImGui::SetCurrentContext(imgui_);
    ImGui_ImplSDL2_ProcessEvent(&event);
}

GLuint GuiRenderer::texture(const std::shared_ptr<Image>& image) {
    return cache_.texture(image);
}
