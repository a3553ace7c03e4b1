#pragma once
// An 8-bit RGBA picture on the CPU (rows top to bottom), or a white one that holds only its alpha (an
// alpha mask: one byte a pixel). Textures drawn in code and screenshots use it; the renderer uploads it
// as a texture on first use and again after `markChanged()`. As a texture, uv (0, 0) is the picture's
// bottom-left corner and (1, 1) its top-right one.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * channels() bytes
    uint32_t version = 0;
    // Sampling as a texture.
    bool repeat = true;  // false: clamp to the edge (icons, atlases)
    bool smooth = true;  // false: nearest pixel (pixel art, masks)
    int anisoLevel = 1;  // 1: off; above 1 asks for anisotropic filtering (see GraphicsQuality)
    // An alpha mask (see alphaMask()): white, one byte of alpha a pixel here and on the GPU, a quarter
    // of the memory; it samples as (1, 1, 1, alpha).
    bool alphaOnly = false;
    // Drawn once and never read again on the CPU (the game's textures drawn in code): a renderer that
    // frees uploaded copies (Renderer::setFreeUploadedCopies) drops the pixels after its upload and
    // keeps its texture; the size, the sampling and the version stay. `freed` says it happened.
    bool freeAfterUpload = false;
    bool freed = false;
    // Draws the picture into its (cleared) pixels when they are first needed: a picture made ahead that
    // is never shown (a hidden page's plate) costs no pixels, and freed ones can be drawn again. One
    // with a painter may hold no pixels; ensurePixels() makes them.
    std::function<void(Image&)> painter;

    Image() = default;
    Image(int w, int h, glm::u8vec4 fill = {0, 0, 0, 0}) : width(w), height(h), rgba(size_t(w) * h * 4) {
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = fill.x;
            rgba[i + 1] = fill.y;
            rgba[i + 2] = fill.z;
            rgba[i + 3] = fill.w;
        }
    }
    // A white picture of the given alpha, row by row (width * height bytes).
    static Image alphaMask(int w, int h, std::vector<uint8_t> alpha) {
        Image img;
        img.width = w;
        img.height = h;
        img.alphaOnly = true;
        img.rgba = std::move(alpha);
        img.rgba.resize(size_t(w) * h);
        return img;
    }
    int channels() const { return alphaOnly ? 1 : 4; }
    glm::u8vec4 at(int x, int y) const {
        const size_t p = size_t(y) * width + x;
        if (alphaOnly) return {255, 255, 255, rgba[p]};
        const size_t i = p * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    // An alpha mask keeps only the alpha.
    void set(int x, int y, glm::u8vec4 c) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        const size_t p = size_t(y) * width + x;
        if (alphaOnly) {
            rgba[p] = c.w;
            return;
        }
        const size_t i = p * 4;
        rgba[i] = c.x;
        rgba[i + 1] = c.y;
        rgba[i + 2] = c.z;
        rgba[i + 3] = c.w;
    }
    void markChanged() { ++version; }
    // Whether the pixels are there; with a painter, draws them first when they are not.
    bool ensurePixels() {
        const size_t bytes =
            size_t(width > 0 ? width : 0) * size_t(height > 0 ? height : 0) * size_t(channels());
        if (rgba.size() >= bytes) return bytes > 0;
        if (!painter) return false;
        rgba.assign(bytes, 0);
        freed = false;
        const std::function<void(Image&)> paint = painter;  // the painter may replace itself
        paint(*this);
        return true;
    }
    // Drops the pixels (see freeAfterUpload).
    void freePixels() {
        std::vector<uint8_t>().swap(rgba);
        freed = true;
    }
};
