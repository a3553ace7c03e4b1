#pragma once
// An 8-bit RGBA picture on the CPU (rows top to bottom). Textures drawn in code and screenshots use it;
// the renderer uploads it as a texture on first use and again after `markChanged()`. As a texture, uv
// (0, 0) is the picture's bottom-left corner and (1, 1) its top-right one.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes
    uint32_t version = 0;
    // Sampling as a texture.
    bool repeat = true;  // false: clamp to the edge (icons, atlases)
    bool smooth = true;  // false: nearest pixel (pixel art, masks)
    int anisoLevel = 1;  // 1: off; above 1 asks for anisotropic filtering (see GraphicsQuality)
    // Only the alpha matters (the colour is white): the texture goes up as one channel, a quarter of
    // the memory, and samples as (1, 1, 1, alpha) all the same.
    bool alphaOnly = false;
    // Drawn once and never read again on the CPU (the game's textures drawn in code): a renderer that
    // frees uploaded copies (Renderer::setFreeUploadedCopies) drops the pixels after its upload and
    // keeps its texture; the size, the sampling and the version stay. `freed` says it happened.
    bool freeAfterUpload = false;
    bool freed = false;

    Image() = default;
    Image(int w, int h, glm::u8vec4 fill = {0, 0, 0, 0}) : width(w), height(h), rgba(size_t(w) * h * 4) {
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = fill.x;
            rgba[i + 1] = fill.y;
            rgba[i + 2] = fill.z;
            rgba[i + 3] = fill.w;
        }
    }
    glm::u8vec4 at(int x, int y) const {
        const size_t i = (size_t(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    void set(int x, int y, glm::u8vec4 c) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        const size_t i = (size_t(y) * width + x) * 4;
        rgba[i] = c.x;
        rgba[i + 1] = c.y;
        rgba[i + 2] = c.z;
        rgba[i + 3] = c.w;
    }
    void markChanged() { ++version; }
    // Drops the pixels (see freeAfterUpload).
    void freePixels() {
        std::vector<uint8_t>().swap(rgba);
        freed = true;
    }
};
