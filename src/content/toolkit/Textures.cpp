#include "content/toolkit/Textures.h"

#include <algorithm>
#include <cmath>

#include "content/toolkit/Canvas.h"
#include "content/toolkit/Noise.h"

namespace {
const glm::vec4 kPaint{0.95f, 0.95f, 0.92f, 1.0f};
}

std::shared_ptr<Image> Textures::runwayMarkings(int width, int height) {
    width = std::max(width, 16);
    height = std::max(height, 16);
    auto img = std::make_shared<Image>(width, height);
    img->freeAfterUpload = true;  // drawn once, read by nothing but the renderer
    Canvas c(*img);
    const float w = float(width), h = float(height);
    // Asphalt with a little grain so it does not look like plastic.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float n = Noise::fbm(float(x) * 0.15f, float(y) * 0.15f, 0.5f, 3, 2.0f, 0.5f, 7);
            const float v = 0.22f + 0.05f * n;
            c.blend(x, y, {v, v, v * 1.04f, 1.0f});
        }
    }
    const float edge = w * 0.03f;
    c.fillRect({w * 0.04f, 0}, {w * 0.04f + edge, h}, kPaint);
    c.fillRect({w * 0.96f - edge, 0}, {w * 0.96f, h}, kPaint);
    // Threshold bars at both ends, in two groups either side of the centre line.
    const float barLen = h * 0.06f, margin = h * 0.015f;
    for (int end = 0; end < 2; ++end) {
        const float y0 = end == 0 ? margin : h - margin - barLen;
        for (int i = 0; i < 8; ++i) {
            const float x0 = w * (0.1f + 0.1f * float(i)) + (i >= 4 ? w * 0.04f : 0.0f);
            c.fillRect({x0, y0}, {x0 + w * 0.055f, y0 + barLen}, kPaint);
        }
        // Touchdown zone marks a little further in.
        const float ty = end == 0 ? margin * 2 + barLen * 2.2f : h - margin * 2 - barLen * 3.2f;
        c.fillRect({w * 0.25f, ty}, {w * 0.36f, ty + barLen}, kPaint);
        c.fillRect({w * 0.64f, ty}, {w * 0.75f, ty + barLen}, kPaint);
    }
    // Dashed centre line between the touchdown zones.
    const float dash = h * 0.04f;
    for (float y = h * 0.24f; y + dash < h * 0.76f; y += dash * 2.0f)
        c.fillRect({w * 0.485f, y}, {w * 0.515f, y + dash}, kPaint);
    return img;
}

std::shared_ptr<Image> Textures::softParticle(int size) {
    size = std::max(size, 4);
    auto img = std::make_shared<Image>(size, size);
    img->freeAfterUpload = true;  // drawn once, read by nothing but the renderer
    const float r = 0.5f * float(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = glm::length(glm::vec2(float(x) + 0.5f - r, float(y) + 0.5f - r)) / r;
            // A smooth bump: full in the middle, 0 with a zero slope at the rim.
            const float t = std::clamp(1.0f - d * d, 0.0f, 1.0f);
            img->set(x, y, {255, 255, 255, uint8_t(std::lround(255.0f * t * t))});
        }
    }
    img->markChanged();
    return img;
}

std::shared_ptr<Image> Textures::flareGlow(int size) {
    size = std::max(size, 8);
    auto img = std::make_shared<Image>(size, size);
    img->freeAfterUpload = true;  // drawn once, read by nothing but the renderer
    const float r = 0.5f * float(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p(float(x) + 0.5f - r, float(y) + 0.5f - r);
            const float d = glm::length(p) / r;
            if (d >= 1.0f) continue;
            const float core = std::exp(-d * d * 40.0f);
            const float halo = 0.35f * std::pow(1.0f - d, 2.0f);
            const float a = std::atan2(p.y, p.x);
            const float rays = 0.2f * std::pow(std::abs(std::cos(a * 3.0f)), 24.0f) * (1.0f - d);
            const float v = std::clamp(core + halo + rays, 0.0f, 1.0f);
            img->set(x, y, {255, 250, 235, uint8_t(std::lround(255.0f * v))});
        }
    }
    img->markChanged();
    return img;
}

std::shared_ptr<Image> Textures::flareRing(int size) {
    size = std::max(size, 8);
    auto img = std::make_shared<Image>(size, size);
    img->freeAfterUpload = true;  // drawn once, read by nothing but the renderer
    const float r = 0.5f * float(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = glm::length(glm::vec2(float(x) + 0.5f - r, float(y) + 0.5f - r)) / r;
            const float v = std::exp(-std::pow((d - 0.8f) / 0.07f, 2.0f)) + 0.08f * std::max(0.0f, 1.0f - d);
            img->set(x, y, {255, 255, 255, uint8_t(std::lround(255.0f * std::clamp(v, 0.0f, 1.0f)))});
        }
    }
    img->markChanged();
    return img;
}

std::shared_ptr<Image> Textures::noise(int size, const glm::vec4& base, float variation, int seed) {
    size = std::max(size, 4);
    auto img = std::make_shared<Image>(size, size);
    img->freeAfterUpload = true;  // drawn once, read by nothing but the renderer
    // Octaves of noise that repeat over the picture, so it tiles without seams.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float n = 0.0f, amplitude = 0.5f;
            for (int period = 4; period <= 32; period *= 2, amplitude *= 0.5f)
                n += amplitude * Noise::perlinTiled(float(x) * float(period) / float(size),
                                                    float(y) * float(period) / float(size), period,
                                                    seed + period);
            const glm::vec4 c =
                glm::clamp(glm::vec4(glm::vec3(base) * (1.0f + variation * n), base.w), 0.0f, 1.0f);
            img->set(x, y, glm::u8vec4(glm::round(c * 255.0f)));
        }
    }
    img->markChanged();
    return img;
}
