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

    void markChanged() { ++version; }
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
