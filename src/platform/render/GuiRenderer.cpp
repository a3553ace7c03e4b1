#include "platform/render/GuiRenderer.h"

#include <cstdint>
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
    // ImGui treats a missing font file as a usage error and may assert, so the file is tried
    // first.
    if (std::ifstream(Font::defaultPath()).good())
        font_ = io.Fonts->AddFontFromFileTTF(Font::defaultPath(), 32.0f);
    if (!font_) {
        Log::warn("gui: {} missing, using the built-in font", Font::defaultPath());
        font_ = io.Fonts->AddFontDefault();
    }
    // Glyphs are rasterised at 32 pixels and the overlay shows them at 15.
    io.FontGlobalScale = 15.0f / 32.0f;  // the overlay's windows; labels pick their own size
    ImGui_ImplSDL2_InitForOpenGL(context_.window(), context_.glContext());
    ImGui_ImplOpenGL3_Init("#version 300 es");
    gCurrent = this;
}

GuiRenderer::~GuiRenderer() {
    if (gCurrent == this) gCurrent = nullptr;
    ImGui::SetCurrentContext(imgui_);
    // The backends keep their state in the ImGui context, so they shut down before it is
    // destroyed. Deleting their GL objects needs the GL context to be current.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(imgui_);
}

void GuiRenderer::beginFrame(int width, int height) {
    ImGui::SetCurrentContext(imgui_);
    gCurrent = this;
    ImGui_ImplOpenGL3_NewFrame();
    if (!fontPixelsFreed_) {
        // The first NewFrame uploaded the font atlas as RGBA; it is white with coverage in alpha, so it
        // goes up again as one channel read back as (1, 1, 1, alpha): the same samples at a quarter of
        // the driver's memory. Then its pixels (1.25 MiB) and the font file (0.7 MiB) go: nothing else
        // reads them, since the atlas is never rebuilt (labels scale the one size).
        ImFontAtlas* atlas = ImGui::GetIO().Fonts;
        unsigned char* alpha = nullptr;
        int w = 0, h = 0;
        atlas->GetTexDataAsAlpha8(&alpha, &w, &h);
        if (alpha && atlas->TexID && !atlas->TexPixelsUseColors) {
            GLint bound = 0;
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
            glBindTexture(GL_TEXTURE_2D, GLuint(reinterpret_cast<intptr_t>(atlas->TexID)));
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, alpha);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
            glBindTexture(GL_TEXTURE_2D, GLuint(bound));
        }
        atlas->ClearTexData();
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
