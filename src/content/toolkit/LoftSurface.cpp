#include "content/toolkit/LoftSurface.h"

#include "content/toolkit/MeshOps.h"

Mesh LoftSurface::build(const std::vector<std::vector<glm::vec3>>& rings, bool capStart, bool capEnd,
                        const std::vector<int>& creases) {
    Mesh m;
    if (rings.size() < 2 || rings.front().size() < 3) return m;
    const size_t n = rings.front().size();
    const size_t count = rings.size();
    std::vector<bool> crease(n, false);
    for (int c : creases)
        if (c >= 0 && size_t(c) < n) crease[size_t(c)] = true;
    // Per ring point: the vertex used by the faces before it (towards j - 1) and after it.
    std::vector<uint32_t> before(count * n), after(count * n);
    for (size_t k = 0; k < count; ++k) {
        for (size_t j = 0; j < n; ++j) {
            const glm::vec3 p = rings[k][j % rings[k].size()];
            const glm::vec2 uv(float(j) / float(n), float(k) / float(count - 1));
            before[k * n + j] = uint32_t(m.positions.size());
            m.positions.push_back(p);
            m.uvs.push_back(uv);
            if (crease[j]) {
                m.positions.push_back(p);
                m.uvs.push_back(uv);
            }
            after[k * n + j] = uint32_t(m.positions.size() - 1);
        }
    }
    for (size_t k = 0; k + 1 < count; ++k) {
        for (size_t j = 0; j < n; ++j) {
            const size_t j1 = (j + 1) % n;
            const uint32_t a0 = after[k * n + j], a1 = before[k * n + j1];
            const uint32_t b0 = after[(k + 1) * n + j], b1 = before[(k + 1) * n + j1];
            m.indices.insert(m.indices.end(), {a0, a1, b1, a0, b1, b0});
        }
    }
    // Side normals first, so the caps' own vertices keep their flat normals.
    MeshOps::removeDegenerate(m);
    MeshOps::recalculateNormals(m);

    auto cap = [&](size_t k, bool reversed) {
        glm::vec3 centre(0.0f);
        const auto& ring = rings[k];
        for (size_t j = 0; j < n; ++j) centre += ring[j];
        centre /= float(n);
        glm::vec3 normal(0.0f);
        for (size_t j = 0; j < n; ++j) normal += glm::cross(ring[j] - centre, ring[(j + 1) % n] - centre);
        if (glm::length(normal) < 1e-12f) return;  // the ring closed to a point
        normal = glm::normalize(reversed ? -normal : normal);
        const uint32_t c = uint32_t(m.positions.size());
        m.positions.push_back(centre);
        m.normals.push_back(normal);
        m.uvs.push_back({0.5f, 0.5f});
        for (size_t j = 0; j < n; ++j) {
            m.positions.push_back(ring[j]);
            m.normals.push_back(normal);
            m.uvs.push_back({float(j) / float(n), reversed ? 0.0f : 1.0f});
        }
        for (uint32_t j = 0; j < n; ++j) {
            const uint32_t v0 = c + 1 + j, v1 = c + 1 + (j + 1) % uint32_t(n);
            if (reversed)
                m.indices.insert(m.indices.end(), {c, v1, v0});
            else
                m.indices.insert(m.indices.end(), {c, v0, v1});
        }
    };
    // The start cap runs against the side's first ring, the end cap with its last, so every edge is
    // shared by two triangles in opposite directions.
    if (capStart) cap(0, true);
    if (capEnd) cap(count - 1, false);
    MeshOps::removeDegenerate(m);

    if (MeshOps::signedVolume(m) < 0.0f) {
        MeshOps::flipWinding(m);
        for (auto& nrm : m.normals) nrm = -nrm;
    }
    MeshOps::finish(m);
    return m;
}
