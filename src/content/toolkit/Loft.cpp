/*
 * Turns cross-sections into a skinned body: fuselage sorts them by z, has outline sample each with
 * the same number of points, and hands the rings to LoftSurface::build.
 */
#include "content/toolkit/Loft.h"

#include <algorithm>
#include <cmath>

#include "content/toolkit/LoftSurface.h"

namespace {
// The superellipse's signed coordinate: |c|^(2/p) with the sign of c.
float shape(float c, float power) {
    // Power 4 turns 0.5 into 0.71, bulging towards the corners; the abs keeps pow from giving NaN
    // for a negative c.
    return std::copysign(std::pow(std::abs(c), 2.0f / power), c);
}
}  // namespace

std::vector<glm::vec3> Loft::outline(const Section& s, int segments) {
    std::vector<glm::vec3> points;
    points.reserve(size_t(segments));
    // The floor keeps the exponent 2 / power finite and at most 4.
    const float power = std::max(s.power, 0.5f);
    for (int j = 0; j < segments; ++j) {
        const float a = 6.28318530718f * float(j) / float(segments);
        points.push_back({s.centre.x + s.halfWidth * shape(std::cos(a), power),
                          s.centre.y + s.halfHeight * shape(std::sin(a), power), s.z});
    }
    return points;
}

Mesh Loft::fuselage(std::vector<Section> sections, int segments) {
    if (sections.size() < 2) return Mesh();
    segments = std::max(segments, 3);
    std::stable_sort(sections.begin(), sections.end(),
                     [](const Section& a, const Section& b) { return a.z < b.z; });
    std::vector<std::vector<glm::vec3>> rings;
    rings.reserve(sections.size());
    for (const auto& s : sections) rings.push_back(outline(s, segments));
    return LoftSurface::build(rings);
}
