// Draws the game's icon, a white aeroplane seen from above climbing across a sky-blue disc, and writes
// it as a PNG: make-icon FILE SIZE. Run by the build, so the tree holds no binary picture.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

struct P {
    float x, y;
};

// Even-odd rule.
bool inside(const std::vector<P>& poly, float x, float y) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const P a = poly[i], b = poly[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// The aeroplane in a unit square (y down), nose to the top: fuselage, swept wings, tailplane.
std::vector<std::vector<P>> aeroplane() {
    return {
        // fuselage
        {{0.50f, 0.08f}, {0.545f, 0.16f}, {0.555f, 0.80f}, {0.50f, 0.90f}, {0.445f, 0.80f}, {0.455f, 0.16f}},
        // wings
        {{0.54f, 0.38f}, {0.93f, 0.58f}, {0.93f, 0.64f}, {0.55f, 0.54f}, {0.45f, 0.54f}, {0.07f, 0.64f},
         {0.07f, 0.58f}, {0.46f, 0.38f}},
        // tailplane
        {{0.53f, 0.76f}, {0.70f, 0.85f}, {0.70f, 0.89f}, {0.53f, 0.85f}, {0.47f, 0.85f}, {0.30f, 0.89f},
         {0.30f, 0.85f}, {0.47f, 0.76f}},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-icon FILE.png SIZE\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "make-icon: SIZE must be 16 to 1024\n");
        return 2;
    }
    const auto shapes = aeroplane();
    const float turn = -0.6f;  // radians: the aeroplane climbs to the upper right
    const float c = std::cos(turn), s = std::sin(turn);
    constexpr int kSamples = 4;  // per axis, for smooth edges
    std::vector<unsigned char> rgba(size_t(size) * size * 4);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            float disc = 0, plane = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float x = (px + (sx + 0.5f) / kSamples) / size;
                    const float y = (py + (sy + 0.5f) / kSamples) / size;
                    const float dx = x - 0.5f, dy = y - 0.5f;
                    if (dx * dx + dy * dy > 0.235f) continue;
                    disc += 1;
                    // Into the aeroplane's frame: turned about the centre and a little smaller.
                    const float ux = 0.5f + (c * dx - s * dy) / 0.86f, uy = 0.5f + (s * dx + c * dy) / 0.86f;
                    for (const auto& shape : shapes)
                        if (inside(shape, ux, uy)) {
                            plane += 1;
                            break;
                        }
                }
            }
            const float n = kSamples * kSamples;
            const float a = disc / n, w = plane / std::max(disc, 1.0f);
            const float t = float(py) / size;  // sky: deeper blue at the top
            const float r = (0.16f + 0.30f * t) * (1 - w) + w, g = (0.46f + 0.30f * t) * (1 - w) + w,
                        b = (0.86f + 0.08f * t) * (1 - w) + w;
            unsigned char* out = &rgba[(size_t(py) * size + px) * 4];
            out[0] = (unsigned char)std::lround(255 * r);
            out[1] = (unsigned char)std::lround(255 * g);
            out[2] = (unsigned char)std::lround(255 * b);
            out[3] = (unsigned char)std::lround(255 * a);
        }
    }
    if (!stbi_write_png(argv[1], size, size, 4, rgba.data(), size * 4)) {
        std::fprintf(stderr, "make-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
