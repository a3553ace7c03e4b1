/*
 * Builds the two meshes the render tests draw, filling the vertex arrays by hand and recalculating
 * the bounds last, once the positions are in.
 */
#include "RenderFixture.h"

std::shared_ptr<Mesh> RenderFixture::cube(float size) {
    auto m = std::make_shared<Mesh>();
    const float h = size * 0.5f;
    // Each face: outward normal n, and two axes u, v with u x v = n so (b - a) x (c - a) points out.
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // Any axis across n will do: z for the top and bottom, y for the sides. For n = +x, u is
        // +y and v is +z.
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        const glm::vec3 v = glm::cross(n, u);
        // Taken before the face's vertices are added, so its indices start at 0, 4, 8 and so on.
        const uint32_t base = uint32_t(m->positions.size());
        const glm::vec3 c = n * h;
        m->positions.push_back(c - u * h - v * h);
        m->positions.push_back(c + u * h - v * h);
        m->positions.push_back(c + u * h + v * h);
        m->positions.push_back(c - u * h + v * h);
        // Corners are not shared between faces, which keeps each face's normal flat.
        for (int i = 0; i < 4; ++i) m->normals.push_back(n);
        m->uvs.insert(m->uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        m->indices.insert(m->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    m->recalculateBounds();
    return m;
}

std::shared_ptr<Mesh> RenderFixture::quad(float size) {
    auto m = std::make_shared<Mesh>();
    const float h = size * 0.5f;
    m->positions = {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
    m->normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    m->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // This order makes (b - a) x (c - a) point to -z, in agreement with the normals.
    m->indices = {0, 1, 2, 0, 2, 3};
    m->recalculateBounds();
    return m;
}
