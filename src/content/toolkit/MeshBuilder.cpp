/*
 * Generates primitive meshes by appending vertices and index triples to a local Mesh that is
 * returned by value. Callers reach the namespace helpers through the builders: vertex hands back
 * the index that triangle then takes, so vertices have to exist before the faces that use them.
 * Cylinder and cone are frustums with chosen radii, and frustum closes its open ends with disc.
 * The round shapes repeat their first column at the full turn, so quads index straight on without
 * wrapping round. Each path ends in MeshOps::finish, once the positions are complete, because the
 * bounds are computed from them.
 */
#include "content/toolkit/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "content/toolkit/MeshOps.h"

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kPi = 3.14159265359f;

// Pushes to all three arrays together, so positions, normals and uvs stay the same length and one
// index addresses all of them. The returned index is that of the vertex just added.
uint32_t vertex(Mesh& m, const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return uint32_t(m.positions.size() - 1);
}

void triangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    m.indices.insert(m.indices.end(), {a, b, c});
}

// A point on a circle of the xz plane; angle 0 is +z and the angle grows towards +x.
glm::vec3 around(float angle, float radius, float y) {
    return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

// A flat disc at height y facing up (+y) or down.
void disc(Mesh& m, float radius, float y, int segments, bool up) {
    const glm::vec3 n(0, up ? 1.0f : -1.0f, 0);
    const uint32_t centre = vertex(m, {0, y, 0}, n, {0.5f, 0.5f});
    const uint32_t first = uint32_t(m.positions.size());
    for (int i = 0; i <= segments; ++i) {
        const float a = kTwoPi * float(i) / float(segments);
        vertex(m, around(a, radius, y), n, {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
    }
    for (int i = 0; i < segments; ++i) {
        if (up)
            triangle(m, centre, first + i, first + i + 1);
        else
            triangle(m, centre, first + i + 1, first + i);
    }
}

}  // namespace

// Makes 24 vertices rather than 8, because each corner is repeated for its three faces to give
// each face its own flat normal and full 0..1 uvs.
Mesh MeshBuilder::box(const glm::vec3& size) {
    Mesh m;
    const glm::vec3 h = 0.5f * size;
    // Each face: its normal and two in-plane axes with cross(u, v) == n, so corners in u, v order wind
    // counter-clockwise seen from outside.
    const glm::vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& f : faces) {
        const glm::vec3 n = f[0], u = f[1], v = f[2];
        const glm::vec3 c = n * h;
        // Multiplying an axis by h picks out the half extent along it. For size (2, 4, 6) the +x
        // face has c = (1, 0, 0), du = (0, 0, -3) and dv = (0, 2, 0), so its first corner is (1,
        // -2, 3).
        const glm::vec3 du = u * h, dv = v * h;
        const uint32_t a = vertex(m, c - du - dv, n, {0, 0});
        const uint32_t b = vertex(m, c + du - dv, n, {1, 0});
        const uint32_t d = vertex(m, c + du + dv, n, {1, 1});
        const uint32_t e = vertex(m, c - du + dv, n, {0, 1});
        triangle(m, a, b, d);
        triangle(m, a, d, e);
    }
    MeshOps::finish(m);
    return m;
}

Mesh MeshBuilder::cylinder(float radius, float height, int segments) {
    return frustum(radius, radius, height, segments);
}

// The zero top radius makes frustum leave out the upper cap and the upper triangle of each
// segment.
Mesh MeshBuilder::cone(float radius, float height, int segments) {
    return frustum(radius, 0.0f, height, segments);
}

Mesh MeshBuilder::frustum(float radiusBottom, float radiusTop, float height, int segments) {
    segments = std::max(segments, 3);
    Mesh m;
    const float y0 = -0.5f * height, y1 = 0.5f * height;
    // The side's normal leans by the slope of the wall.
    const float slope = (radiusBottom - radiusTop) / std::max(height, 1e-6f);
    const uint32_t first = uint32_t(m.positions.size());
    // The extra column at i == segments lies on the first one but has u = 1. Reusing column 0
    // there would run the texture backwards across the last segment.
    for (int i = 0; i <= segments; ++i) {
        const float a = kTwoPi * float(i) / float(segments);
        // With radii 2 and 1 and height 2, slope is 0.5 and the normal at angle 0 is (0, 0.447,
        // 0.894), at right angles to the wall direction (0, 2, -1).
        const glm::vec3 n = glm::normalize(glm::vec3(std::sin(a), slope, std::cos(a)));
        const float u = float(i) / float(segments);
        vertex(m, around(a, radiusBottom, y0), n, {u, 0});
        vertex(m, around(a, radiusTop, y1), n, {u, 1});
    }
    for (int i = 0; i < segments; ++i) {
        // Bottom and top vertices alternate, so a column takes two indices: segment 2 uses 4 and 5
        // on its left side and 6 and 7 on its right.
        const uint32_t b0 = first + 2 * i, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        // This triangle has its edge on the bottom circle. At radius 0, b0 and b1 coincide and it
        // would have no area, as the next one would at a pointed top.
        if (radiusBottom > 0.0f) triangle(m, b0, b1, t1);
        if (radiusTop > 0.0f) triangle(m, b0, t1, t0);  // a pointed end keeps one triangle per segment
    }
    // The caps add their own rim vertices instead of sharing the wall's, which keeps the edge
    // between wall and cap sharp.
    if (radiusBottom > 0.0f) disc(m, radiusBottom, y0, segments, false);
    if (radiusTop > 0.0f) disc(m, radiusTop, y1, segments, true);
    MeshOps::finish(m);
    return m;
}

Mesh MeshBuilder::sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    // Two is the least that yields triangles: with a single ring both pole tests below would
    // reject everything.
    rings = std::max(rings, 2);
    Mesh m;
    // Rows from the top pole (phi 0) to the bottom pole (phi pi).
    for (int r = 0; r <= rings; ++r) {
        const float phi = kPi * float(r) / float(rings);
        for (int i = 0; i <= segments; ++i) {
            const float a = kTwoPi * float(i) / float(segments);
            // The direction from the centre is already of unit length, so it serves as the normal
            // and, scaled by the radius, as the position.
            const glm::vec3 n(std::sin(phi) * std::sin(a), std::cos(phi), std::sin(phi) * std::cos(a));
            vertex(m, radius * n, n, {float(i) / float(segments), 1.0f - float(r) / float(rings)});
        }
    }
    const uint32_t row = uint32_t(segments + 1);
    for (int r = 0; r < rings; ++r) {
        for (int i = 0; i < segments; ++i) {
            // u0 and u1 lie on the upper row, l0 and l1 one row below. Pole rows hold segments + 1
            // coincident vertices, so one of the two triangles collapses there and is skipped,
            // leaving 2 * segments * (rings - 1) triangles.
            const uint32_t u0 = r * row + i, u1 = u0 + 1, l0 = u0 + row, l1 = l0 + 1;
            if (r + 1 < rings) triangle(m, l0, l1, u1);  // not at the bottom pole
            if (r > 0) triangle(m, l0, u1, u0);          // not at the top pole
        }
    }
    MeshOps::finish(m);
    return m;
}

Mesh MeshBuilder::torus(float majorRadius, float minorRadius, int segments, int sides) {
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    Mesh m;
    for (int i = 0; i <= segments; ++i) {
        const float a = kTwoPi * float(i) / float(segments);
        const glm::vec3 radial(std::sin(a), 0, std::cos(a));
        for (int k = 0; k <= sides; ++k) {
            const float b = kTwoPi * float(k) / float(sides);
            // Angle b starts at the outermost point of the tube and rises towards +y. With radii 2
            // and 0.5, b = 0 lies 2.5 from the axis, a quarter turn is at y = 0.5 and a half turn
            // lies 1.5 from the axis.
            const glm::vec3 n = std::cos(b) * radial + std::sin(b) * glm::vec3(0, 1, 0);
            vertex(m, majorRadius * radial + minorRadius * n, n,
                   {float(i) / float(segments), float(k) / float(sides)});
        }
    }
    // A column holds sides + 1 vertices because the tube also repeats its first point, giving v a
    // seam of its own.
    const uint32_t col = uint32_t(sides + 1);
    for (int i = 0; i < segments; ++i) {
        for (int k = 0; k < sides; ++k) {
            const uint32_t a0 = i * col + k, a1 = a0 + col;  // k, around the ring
            const uint32_t b0 = a0 + 1, b1 = a1 + 1;         // k + 1, up the tube
            triangle(m, a0, a1, b1);
            triangle(m, a0, b1, b0);
        }
    }
    MeshOps::finish(m);
    return m;
}

Mesh MeshBuilder::ring(float innerRadius, float outerRadius, float height, int segments) {
    segments = std::max(segments, 3);
    Mesh m;
    const float y0 = -0.5f * height, y1 = 0.5f * height;
    // Appends one upright wall. The inner wall looks towards the axis, so both its normals and its
    // winding are reversed; changing only one would make lighting and face culling disagree.
    auto wall = [&](float radius, bool outwards) {
        // Read before the loop adds anything, since m already holds the vertices of earlier walls
        // or faces.
        const uint32_t first = uint32_t(m.positions.size());
        for (int i = 0; i <= segments; ++i) {
            const float a = kTwoPi * float(i) / float(segments);
            const glm::vec3 n = (outwards ? 1.0f : -1.0f) * glm::vec3(std::sin(a), 0, std::cos(a));
            const float u = float(i) / float(segments);
            vertex(m, around(a, radius, y0), n, {u, 0});
            vertex(m, around(a, radius, y1), n, {u, 1});
        }
        for (int i = 0; i < segments; ++i) {
            const uint32_t b0 = first + 2 * i, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
            if (outwards) {
                triangle(m, b0, b1, t1);
                triangle(m, b0, t1, t0);
            } else {
                triangle(m, b0, t1, b1);
                triangle(m, b0, t0, t1);
            }
        }
    };
    auto face = [&](float y, bool up) {
        const glm::vec3 n(0, up ? 1.0f : -1.0f, 0);
        const uint32_t first = uint32_t(m.positions.size());
        // Scales the inner rim's uvs so the texture lies flat across the washer. Radii 1 and 4
        // give s = 0.25, which puts the inner rim at v = 0.625 and the outer at v = 1 for angle 0.
        const float s = innerRadius / std::max(outerRadius, 1e-6f);
        for (int i = 0; i <= segments; ++i) {
            const float a = kTwoPi * float(i) / float(segments);
            const glm::vec2 dir(std::sin(a), std::cos(a));
            vertex(m, around(a, innerRadius, y), n, glm::vec2(0.5f) + 0.5f * s * dir);
            vertex(m, around(a, outerRadius, y), n, glm::vec2(0.5f) + 0.5f * dir);
        }
        for (int i = 0; i < segments; ++i) {
            const uint32_t i0 = first + 2 * i, o0 = i0 + 1, i1 = i0 + 2, o1 = i0 + 3;
            if (up) {
                triangle(m, i0, o0, o1);
                triangle(m, i0, o1, i1);
            } else {
                triangle(m, i0, o1, o0);
                triangle(m, i0, i1, o1);
            }
        }
    };
    // The four parts share no vertices, so the normals stay separate along all four circular
    // edges.
    wall(outerRadius, true);
    wall(innerRadius, false);
    face(y1, true);
    face(y0, false);
    MeshOps::finish(m);
    return m;
}
