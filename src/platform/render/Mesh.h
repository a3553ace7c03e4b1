#pragma once
// Triangle mesh data on the CPU, in the object's local space (metres). The renderer uploads it on first
// draw and again after `markChanged()`. Shared between renderers with std::shared_ptr<Mesh>.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

struct Mesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;  // one per position; empty means flat-shaded from the triangles
    std::vector<glm::vec2> uvs;      // one per position, or empty
    std::vector<glm::vec4> colors;   // one per position (linear RGBA, multiplied with the material), or empty
    std::vector<uint32_t> indices;   // triangles; front faces have (b - a) x (c - a) pointing outside

    // Bounds in local space, kept by recalculateBounds().
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};

    // Bumped by markChanged(); the renderer re-uploads when it differs from what it holds.
    uint32_t version = 0;

    // Built once and never read or changed again on the CPU (islands, aircraft): a renderer that frees
    // uploaded copies (Renderer::setFreeUploadedCopies) drops the arrays after its upload and keeps
    // drawing its own copy; the bounds and the version stay. `freed` says it happened (the arrays are
    // empty then, the mesh is not: only a mesh with triangles goes up).
    bool freeAfterUpload = false;
    bool freed = false;

    void markChanged() { ++version; }
    // Whether there is nothing to draw (also right after the arrays were freed).
    bool empty() const { return !freed && (positions.empty() || indices.empty()); }
    // Drops the arrays (see freeAfterUpload).
    void freeArrays() {
        std::vector<glm::vec3>().swap(positions);
        std::vector<glm::vec3>().swap(normals);
        std::vector<glm::vec2>().swap(uvs);
        std::vector<glm::vec4>().swap(colors);
        std::vector<uint32_t>().swap(indices);
        freed = true;
    }
    void recalculateBounds() {
        if (positions.empty()) return;
        boundsMin = boundsMax = positions.front();
        for (const auto& p : positions) {
            boundsMin = glm::min(boundsMin, p);
            boundsMax = glm::max(boundsMax, p);
        }
    }
    size_t triangleCount() const { return indices.size() / 3; }
};
