#pragma once
// Immediate-mode drawing for components' onGUI: textures, boxes and labels in screen pixels with the
// origin at the top left and y growing downwards. Calls outside the immediate-mode pass, or without a
// renderer, draw nothing. Everything drawn is tinted by `color` and moved by `matrix`; both are reset
// at the start of each pass.
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Image.h"
#include "platform/render/Rect.h"
#include "platform/render/TextAnchor.h"

struct GuiStyle {
    float fontSize = 18.0f;  // pixels
    glm::vec4 textColor{1.0f};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    glm::vec4 background{0.0f};  // alpha 0: none
};

class Gui {
  public:
    // Global tint, multiplied with every colour drawn.
    static glm::vec4 color;
    // 2D transform of everything drawn (column vectors: p' = matrix * (x, y, 1)).
    static glm::mat3 matrix;

    // Turns what is drawn after this by `degrees` about a screen point (clockwise on screen for a
    // positive angle, since y points down).
    static void rotateAroundPivot(float degrees, glm::vec2 pivot);
    static void resetMatrix();

    // The image stretched over the rectangle, tinted by `tint` and turned by `rotationDegrees` about
    // `pivot` (default: the rectangle's centre).
    static void drawTexture(const Rect& rect, const std::shared_ptr<Image>& image,
                            glm::vec4 tint = glm::vec4(1.0f), float rotationDegrees = 0.0f,
                            std::optional<glm::vec2> pivot = std::nullopt);
    // A filled rectangle (no texture).
    static void fillRect(const Rect& rect, glm::vec4 fill);
    // A dark translucent box with the text centred at its top.
    static void box(const Rect& rect, const std::string& text);
    static void label(const Rect& rect, const std::string& text, const GuiStyle& style = {});
    // Size of text in pixels, wrapped at `wrapWidth` (0: no wrapping).
    static glm::vec2 textSize(const std::string& text, float fontSize = 18.0f, float wrapWidth = 0.0f);

    // True inside the immediate-mode pass of a renderer.
    static bool active();
    // Called by the renderer around the pass.
    static void beginPass();
    static void endPass();
};
