/*
 * Draws shapes by turning each into a signed distance function and a bounding box, which fill()
 * samples at pixel centres and converts to edge coverage. Every covered pixel then goes through
 * blend(), which composites it over the image's bytes. Strokes reuse the fill distances by taking
 * their absolute value. The bulk operations call markChanged() once after their loops; blend()
 * does not, so code that calls it directly has to do so itself. The canvas holds only a reference,
 * so the image must outlive it.
 */
#include "content/toolkit/Canvas.h"

#include <algorithm>
#include <cmath>

namespace {
// Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, and 1.0 becomes
// 255.5, cut to 255.
glm::u8vec4 toBytes(const glm::vec4& c) {
    const glm::vec4 k = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
    return glm::u8vec4(uint8_t(k.x), uint8_t(k.y), uint8_t(k.z), uint8_t(k.w));
}
glm::vec4 toFloats(glm::u8vec4 c) {
    return glm::vec4(c) / 255.0f;
}
}  // namespace

Canvas::Canvas(Image& image) : image_(image) {
    const size_t bytes =
        size_t(std::max(image_.width, 0)) * size_t(std::max(image_.height, 0)) * size_t(image_.channels());
    // A buffer that is too short is replaced whole by zeros, so no partial content survives; one
    // that is large enough keeps its pixels to be drawn over.
    if (image_.rgba.size() < bytes) {
        image_.rgba.assign(bytes, 0);
        image_.freed = false;
    }
}

// Overwrites the pixels, alpha included, instead of blending.
void Canvas::clear(const glm::vec4& color) {
    const glm::u8vec4 c = toBytes(color);
    for (int y = 0; y < image_.height; ++y)
        for (int x = 0; x < image_.width; ++x) image_.set(x, y, c);
    image_.markChanged();
}

// Pixels outside the image are ignored. Half-opaque white over opaque black gives a = 0.5, outA =
// 1 and rgb = 0.5, stored as 128.
void Canvas::blend(int x, int y, const glm::vec4& color, float coverage) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    const float a = std::clamp(color.w * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    const glm::vec4 dst = toFloats(image_.at(x, y));
    // Straight-alpha "over".
    const float outA = a + dst.w * (1.0f - a);
    // Dividing by outA undoes the alpha weighting. Over a fully transparent pixel the result is
    // exactly the new colour, so the hidden colour beneath does not bleed in.
    glm::vec3 rgb =
        outA > 0.0f ? (glm::vec3(color) * a + glm::vec3(dst) * dst.w * (1.0f - a)) / outA : glm::vec3(0.0f);
    image_.set(x, y, toBytes(glm::vec4(rgb, outA)));
}

void Canvas::fill(const Distance& distance, const glm::vec4& color, glm::vec2 min, glm::vec2 max) {
    fill(
        distance, [&](glm::vec2) { return color; }, min, max);
}

void Canvas::fill(const Distance& distance, const std::function<glm::vec4(glm::vec2 p)>& color, glm::vec2 min,
                  glm::vec2 max) {
    // The box is widened a little because the soft edge reaches half a pixel outside the shape,
    // and clamped to the image. Parts of a shape beyond the given box are cut off.
    const int x0 = std::max(0, int(std::floor(min.x)) - 1), y0 = std::max(0, int(std::floor(min.y)) - 1);
    const int x1 = std::min(image_.width - 1, int(std::ceil(max.x)) + 1);
    const int y1 = std::min(image_.height - 1, int(std::ceil(max.y)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
            // One pixel of ramp centred on the edge.
            const float coverage = std::clamp(0.5f - distance(p), 0.0f, 1.0f);
            // Distance -0.5 gives full coverage, 0 gives half and 0.5 none. A rectangle edge on a
            // whole pixel coordinate therefore stays crisp.
            if (coverage > 0.0f) blend(x, y, color(p), coverage);
        }
    }
    image_.markChanged();
}

float Canvas::circle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

// Shrinks the box by r and then grows the distance back by r, which rounds the corners. For (0, 0)
// to (10, 10) with r = 2, point (10, 5) gives q = (2, -3) and distance 0, while the corner (10,
// 10) gives 2.83 - 2 = 0.83, outside.
float Canvas::box(glm::vec2 p, glm::vec2 min, glm::vec2 max, float r) {
    const glm::vec2 c = 0.5f * (min + max);
    const glm::vec2 half = 0.5f * (max - min) - glm::vec2(r);
    const glm::vec2 q = glm::abs(p - c) - half;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float Canvas::segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Clamping t to the ends gives round caps; a zero-length segment becomes a disc.
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + t * ab)) - halfWidth;
}

// Keeps the smallest squared distance to any edge and takes one root at the end. Fewer than three
// points count as infinitely far, so nothing is drawn.
float Canvas::polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
    if (v.size() < 3) return 1e9f;
    float d = glm::dot(p - v[0], p - v[0]);
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const glm::vec2 e = v[j] - v[i], w = p - v[i];
        const float len2 = glm::dot(e, e);
        const glm::vec2 b = w - e * (len2 > 0.0f ? std::clamp(glm::dot(w, e) / len2, 0.0f, 1.0f) : 0.0f);
        d = std::min(d, glm::dot(b, b));
        // Even-odd crossing test.
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

// Alternates outer and inner vertices, pi / points apart: five tips give ten vertices at 36 degree
// steps, starting at (0, -outer) from the centre.
std::vector<glm::vec2> Canvas::starPoints(glm::vec2 c, float outer, float inner, int points) {
    std::vector<glm::vec2> out;
    for (int i = 0; i < 2 * points; ++i) {
        const float a = 3.14159265f * float(i) / float(points);
        const float r = (i % 2 == 0) ? outer : inner;
        out.push_back(c + r * glm::vec2(std::sin(a), -std::cos(a)));
    }
    return out;
}

void Canvas::fillCircle(glm::vec2 c, float r, const glm::vec4& color) {
    fill([&](glm::vec2 p) { return circle(p, c, r); }, color, c - glm::vec2(r), c + glm::vec2(r));
}

void Canvas::strokeCircle(glm::vec2 c, float r, float width, const glm::vec4& color) {
    const float h = 0.5f * width;
    // The absolute distance minus h leaves a band centred on the outline: radius 10 and width 4
    // cover 8 to 12. The box grows by h to hold the outer half.
    fill([&](glm::vec2 p) { return std::abs(circle(p, c, r)) - h; }, color, c - glm::vec2(r + h),
         c + glm::vec2(r + h));
}

void Canvas::fillRect(glm::vec2 min, glm::vec2 max, const glm::vec4& color, float cornerRadius) {
    fill([&](glm::vec2 p) { return box(p, min, max, cornerRadius); }, color, min, max);
}

void Canvas::strokeRect(glm::vec2 min, glm::vec2 max, float width, const glm::vec4& color,
                        float cornerRadius) {
    const float h = 0.5f * width;
    fill([&](glm::vec2 p) { return std::abs(box(p, min, max, cornerRadius)) - h; }, color, min - glm::vec2(h),
         max + glm::vec2(h));
}

void Canvas::line(glm::vec2 a, glm::vec2 b, float width, const glm::vec4& color) {
    const float h = 0.5f * width;
    fill([&](glm::vec2 p) { return segment(p, a, b, h); }, color, glm::min(a, b) - glm::vec2(h),
         glm::max(a, b) + glm::vec2(h));
}

namespace {
// An empty list leaves min above max, so fill() visits no pixels.
void bounds(const std::vector<glm::vec2>& pts, glm::vec2& min, glm::vec2& max) {
    min = glm::vec2(1e9f);
    max = glm::vec2(-1e9f);
    for (const auto& q : pts) {
        min = glm::min(min, q);
        max = glm::max(max, q);
    }
}
}  // namespace

void Canvas::fillPolygon(const std::vector<glm::vec2>& pts, const glm::vec4& color) {
    glm::vec2 min, max;
    bounds(pts, min, max);
    fill([&](glm::vec2 p) { return polygon(p, pts); }, color, min, max);
}

void Canvas::strokePolygon(const std::vector<glm::vec2>& pts, float width, const glm::vec4& color) {
    glm::vec2 min, max;
    bounds(pts, min, max);
    const float h = 0.5f * width;
    fill([&](glm::vec2 p) { return std::abs(polygon(p, pts)) - h; }, color, min - glm::vec2(h),
         max + glm::vec2(h));
}

// Pixels at or beyond the radius are skipped without a soft edge, so an outer colour with alpha
// above 0 ends in a hard rim.
void Canvas::radialGradient(glm::vec2 c, float radius, const glm::vec4& inner, const glm::vec4& outer,
                            float falloff) {
    const int x0 = std::max(0, int(c.x - radius) - 1), x1 = std::min(image_.width - 1, int(c.x + radius) + 1);
    const int y0 = std::max(0, int(c.y - radius) - 1),
              y1 = std::min(image_.height - 1, int(c.y + radius) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float d =
                glm::length(glm::vec2(float(x) + 0.5f, float(y) + 0.5f) - c) / std::max(radius, 1e-6f);
            if (d >= 1.0f) continue;
            // Halfway out, falloff 2 gives t = 0.25, still three quarters of the inner colour.
            const float t = std::pow(d, std::max(falloff, 0.01f));
            blend(x, y, glm::mix(inner, outer, t));
        }
    }
    image_.markChanged();
}
