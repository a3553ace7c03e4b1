/*
 * Paints two symbols into new square images, with positions and widths as fractions of the size so
 * they scale together; later shapes cover earlier ones, so drawing order matters.
 */
#include "content/menupages/ShopIcons.h"

#include "content/toolkit/Canvas.h"

std::shared_ptr<Image> ShopIcons::padlock(int size) {
    auto img = std::make_shared<Image>(size, size);
    Canvas c(*img);
    const float s = float(size);
    const glm::vec4 metal{0.93f, 0.95f, 1.0f, 1.0f};
    // The shackle: a thick ring whose lower half the body covers.
    c.strokeCircle({s * 0.5f, s * 0.40f}, s * 0.20f, s * 0.085f, metal);
    c.fillRect({s * 0.20f, s * 0.42f}, {s * 0.80f, s * 0.90f}, metal, s * 0.08f);
    // The keyhole.
    const glm::vec4 hole{0.10f, 0.14f, 0.22f, 1.0f};
    c.fillCircle({s * 0.5f, s * 0.60f}, s * 0.07f, hole);
    c.fillRect({s * 0.475f, s * 0.60f}, {s * 0.525f, s * 0.76f}, hole);
    return img;
}

std::shared_ptr<Image> ShopIcons::tick(int size) {
    auto img = std::make_shared<Image>(size, size);
    Canvas c(*img);
    const float s = float(size);
    c.fillCircle({s * 0.5f, s * 0.5f}, s * 0.46f, {0.16f, 0.62f, 0.34f, 1.0f});
    const glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
    // Both strokes share the point (0.44, 0.69), about (42, 66) at 96 pixels, so they join into
    // one tick; y grows downwards, which makes this the low corner.
    c.line({s * 0.27f, s * 0.52f}, {s * 0.44f, s * 0.69f}, s * 0.09f, white);
    c.line({s * 0.44f, s * 0.69f}, {s * 0.74f, s * 0.33f}, s * 0.09f, white);
    return img;
}
