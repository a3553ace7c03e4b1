#pragma once
// How a surface is shaded. Renderers hold materials through std::shared_ptr, so a change to a shared
// material shows on every renderer that uses it (swap the pointer to change one renderer only).
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Image.h"

struct Material {
    std::string name;
    glm::vec4 color{1.0f};               // RGBA 0..1, multiplied with the texture and vertex colours
    std::shared_ptr<Image> mainTexture;  // none: plain colour
    glm::vec2 mainTextureScale{1.0f};    // uv tiling
    glm::vec2 mainTextureOffset{0.0f};
    glm::vec3 emission{0.0f};  // added after lighting (lights, glowing panels)
    bool lit = true;           // false: colour and texture only, no sun, no shadows
    bool transparent = false;  // alpha blended, drawn after the opaque scene, far to near
    bool additive = false;     // with transparent: adds its colour (glows, flames)
    bool doubleSided = false;  // draw back faces too

    static std::shared_ptr<Material> makeLit(glm::vec4 color = glm::vec4(1.0f)) {
        auto m = std::make_shared<Material>();
        m->color = color;
        return m;
    }
    static std::shared_ptr<Material> makeUnlit(glm::vec4 color = glm::vec4(1.0f)) {
        auto m = std::make_shared<Material>();
        m->color = color;
        m->lit = false;
        return m;
    }
};
