/*
 * Draws textures, filled quads and text by appending them to ImGui's background draw list, which
 * is handed out only while the current GuiRenderer has a frame open. Each drawing call fetches
 * that list first and gives up without one. Points go through the shared matrix and colours
 * through the shared tint at the time of the call, so changing either affects only later calls.
 * box() builds a style for label(), which in turn relies on fillRect() and textSize().
 */
#include "platform/render/Gui.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <imgui.h>

#include "platform/render/GuiRenderer.h"

glm::vec4 Gui::color{1.0f};
glm::mat3 Gui::matrix{1.0f};

namespace {
ImU32 toImColor(const glm::vec4& c) {
    // Clamped after the tint is applied, because a channel above 1 would exceed its byte and spill
    // into its neighbour in the packed colour. Rounding is to the nearest step: 0.5 becomes 128.
    const glm::vec4 t = glm::clamp(c * Gui::color, 0.0f, 1.0f);
    auto byte = [](float v) { return int(std::floor(v * 255.0f + 0.5f)); };
    return IM_COL32(byte(t.x), byte(t.y), byte(t.z), byte(t.w));
}
ImVec2 apply(const glm::mat3& m, glm::vec2 p) {
    const glm::vec3 q = m * glm::vec3(p, 1.0f);
    return {q.x, q.y};
}
glm::mat3 rotationAbout(float degrees, glm::vec2 pivot) {
    const float a = glm::radians(degrees);
    const float c = std::cos(a), s = std::sin(a);
    // Columns: x axis, y axis, translation. With y down, positive angles turn clockwise on screen.
    const glm::mat3 r(glm::vec3(c, s, 0), glm::vec3(-s, c, 0), glm::vec3(0, 0, 1));
    const glm::mat3 toPivot(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(pivot, 1));
    const glm::mat3 fromPivot(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(-pivot, 1));
    // Read right to left: the pivot moves to the origin, the turn happens there, and the pivot
    // moves back. With pivot (10, 10) and 90 degrees, the point (20, 10) lands on (10, 20).
    return toPivot * r * fromPivot;
}
ImDrawList* drawList() {
    GuiRenderer* g = GuiRenderer::current();
    if (!g || !g->inFrame()) return nullptr;
    return ImGui::GetBackgroundDrawList();
}
}  // namespace

bool Gui::active() {
    return drawList() != nullptr;
}

void Gui::beginPass() {
    color = glm::vec4(1.0f);
    matrix = glm::mat3(1.0f);
}

void Gui::endPass() {}

void Gui::rotateAroundPivot(float degrees, glm::vec2 pivot) {
    // Multiplying on the left applies the new turn after those already in the matrix, so the pivot
    // stays a screen point whatever came before.
    matrix = rotationAbout(degrees, pivot) * matrix;
}

void Gui::resetMatrix() {
    matrix = glm::mat3(1.0f);
}

void Gui::drawTexture(const Rect& rect, const std::shared_ptr<Image>& image, glm::vec4 tint,
                      float rotationDegrees, std::optional<glm::vec2> pivot) {
    ImDrawList* dl = drawList();
    if (!dl || !image) return;
    const glm::vec2 p = pivot.value_or(glm::vec2(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f));
    // The texture's own turn comes first, in the rectangle's coordinates, and the shared matrix
    // then carries the result and its pivot along.
    const glm::mat3 m = matrix * rotationAbout(rotationDegrees, p);
    const GLuint id = GuiRenderer::current()->texture(image);
    // Textures are stored bottom row first: the picture's top edge is v = 1.
    // ImGui names a texture by a pointer-sized id; the GL name is stored in it, never dereferenced.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    dl->AddImageQuad(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(id)), apply(m, {rect.x, rect.y}),
                     apply(m, {rect.xMax(), rect.y}), apply(m, {rect.xMax(), rect.yMax()}),
                     apply(m, {rect.x, rect.yMax()}), ImVec2(0, 1), ImVec2(1, 1), ImVec2(1, 0), ImVec2(0, 0),
                     toImColor(tint));
}

void Gui::fillRect(const Rect& rect, glm::vec4 fill) {
    ImDrawList* dl = drawList();
    if (!dl) return;
    dl->AddQuadFilled(apply(matrix, {rect.x, rect.y}), apply(matrix, {rect.xMax(), rect.y}),
                      apply(matrix, {rect.xMax(), rect.yMax()}), apply(matrix, {rect.x, rect.yMax()}),
                      toImColor(fill));
}

// Needs a renderer with a font but no open frame, so text can be measured outside the pass.
glm::vec2 Gui::textSize(const std::string& text, float fontSize, float wrapWidth) {
    GuiRenderer* g = GuiRenderer::current();
    if (!g || !g->font()) return glm::vec2(0.0f);
    const ImVec2 s =
        g->font()->CalcTextSizeA(fontSize, FLT_MAX, wrapWidth, text.c_str(), text.c_str() + text.size());
    return {s.x, s.y};
}

void Gui::label(const Rect& rect, const std::string& text, const GuiStyle& style) {
    ImDrawList* dl = drawList();
    if (!dl) return;
    if (style.background.w > 0.0f) fillRect(rect, style.background);
    if (text.empty()) return;
    ImFont* font = GuiRenderer::current()->font();
    // ImGui takes a wrap width of 0 as no wrapping, so the width is kept at 1 or more; a
    // zero-width rectangle would otherwise turn wrapping off.
    const float wrap = style.wordWrap ? std::max(rect.width, 1.0f) : 0.0f;
    const glm::vec2 size = textSize(text, style.fontSize, wrap);
    float fx = 0.0f, fy = 0.0f;  // share of the spare room left of / above the text
    switch (style.alignment) {
        case TextAnchor::UpperCenter:
            fx = 0.5f;
            break;
        case TextAnchor::UpperRight:
            fx = 1.0f;
            break;
        case TextAnchor::MiddleLeft:
            fy = 0.5f;
            break;
        case TextAnchor::MiddleCenter:
            fx = fy = 0.5f;
            break;
        case TextAnchor::MiddleRight:
            fx = 1.0f;
            fy = 0.5f;
            break;
        case TextAnchor::LowerLeft:
            fy = 1.0f;
            break;
        case TextAnchor::LowerCenter:
            fx = 0.5f;
            fy = 1.0f;
            break;
        case TextAnchor::LowerRight:
            fx = fy = 1.0f;
            break;
        default:
            break;
    }
    // A 40-pixel text centred in a 100-pixel rectangle at x = 10 starts at 10 + 60 * 0.5 = 40.
    // Text larger than the rectangle makes the spare room negative, so centred text overhangs both
    // sides equally and is clipped.
    const glm::vec2 at(rect.x + (rect.width - size.x) * fx, rect.y + (rect.height - size.y) * fy);
    const glm::vec3 moved = matrix * glm::vec3(at, 1.0f);
    // Text is moved by the matrix but not turned; the game turns only textures.
    const ImVec2 c0 = apply(matrix, {rect.x, rect.y}), c1 = apply(matrix, {rect.xMax(), rect.yMax()});
    // The corners are sorted because a turn can swap them, and a clip rectangle needs its minimum
    // first.
    dl->PushClipRect(ImVec2(std::min(c0.x, c1.x), std::min(c0.y, c1.y)),
                     ImVec2(std::max(c0.x, c1.x), std::max(c0.y, c1.y)), true);
    dl->AddText(font, style.fontSize, ImVec2(moved.x, moved.y), toImColor(style.textColor), text.c_str(),
                text.c_str() + text.size(), wrap);
    dl->PopClipRect();
}

void Gui::box(const Rect& rect, const std::string& text) {
    GuiStyle style;
    style.alignment = TextAnchor::UpperCenter;
    // The font follows the box height between 8 and 18 pixels: height 20 gives 16, height 6 gives
    // 8, height 40 gives 18.
    style.fontSize = std::min(18.0f, std::max(rect.height - 4.0f, 8.0f));
    style.background = glm::vec4(0.0f, 0.0f, 0.0f, 0.6f);
    label(rect, text, style);
}
