#pragma once
// A lens flare: sprites spread along the line from the light's point on the screen through the screen's
// centre. A Light shows its flare while `Light::flare` is set and the light is on screen.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Image.h"

struct LensFlare {
    struct Element {
        float position = 0.0f;  // 0 at the light, 1 at the screen centre, 2 mirrored beyond it
        float size = 0.1f;      // fraction of the screen height
        glm::vec4 color{1.0f};
    };
    std::shared_ptr<Image> texture;  // none: a soft round glow
    std::vector<Element> elements;
    float brightness = 1.0f;

    // A glow on the light and a few rings towards the centre.
    static std::shared_ptr<LensFlare> makeDefault() {
        auto f = std::make_shared<LensFlare>();
        f->elements = {{0.0f, 0.45f, {1.0f, 0.95f, 0.8f, 0.55f}},
                       {0.45f, 0.06f, {1.0f, 0.8f, 0.5f, 0.25f}},
                       {0.8f, 0.12f, {0.6f, 0.8f, 1.0f, 0.18f}},
                       {1.3f, 0.05f, {0.8f, 1.0f, 0.7f, 0.22f}},
                       {1.7f, 0.18f, {0.7f, 0.7f, 1.0f, 0.12f}}};
        return f;
    }
};
