#pragma once
// Shape checks shared by the mesh tests: closed and consistently wound, normals out.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "content/toolkit/MeshOps.h"
#include "platform/render/Mesh.h"

namespace meshcheck {

// Welds vertices by position (1e-4 m grid) so seams and caps with their own vertices count as shared.
inline std::vector<int> weld(const Mesh& m) {
    std::map<std::tuple<long, long, long>, int> ids;
    std::vector<int> out;
    for (const auto& p : m.positions) {
        auto key = std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
        auto it = ids.emplace(key, int(ids.size())).first;
        out.push_back(it->second);
    }
    return out;
}

// Every edge of a closed, consistently wound surface is used once in each direction.
inline ::testing::AssertionResult closedAndConsistent(const Mesh& m) {
    const auto id = weld(m);
    std::map<std::pair<int, int>, int> edges;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            const int a = id[m.indices[t + e]], b = id[m.indices[t + (e + 1) % 3]];
            if (a == b) return ::testing::AssertionFailure() << "degenerate triangle " << t / 3;
            ++edges[{a, b}];
        }
    }
    for (const auto& [edge, count] : edges) {
        if (count != 1)
            return ::testing::AssertionFailure() << "edge used " << count << " times in one direction";
        auto rev = edges.find({edge.second, edge.first});
        if (rev == edges.end() || rev->second != 1) return ::testing::AssertionFailure() << "open edge";
    }
    return ::testing::AssertionSuccess();
}

// The triangles' own normals agree with the stored vertex normals, and the solid has positive volume.
inline ::testing::AssertionResult facesOutwards(const Mesh& m) {
    if (MeshOps::signedVolume(m) <= 0.0f) return ::testing::AssertionFailure() << "negative volume";
    if (m.normals.size() != m.positions.size()) return ::testing::AssertionFailure() << "normals missing";
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                        c = m.positions[m.indices[t + 2]];
        const glm::vec3 face = glm::cross(b - a, c - a);
        for (int k = 0; k < 3; ++k) {
            const glm::vec3 n = m.normals[m.indices[t + k]];
            if (std::abs(glm::length(n) - 1.0f) > 1e-3f)
                return ::testing::AssertionFailure() << "normal not unit";
            if (glm::dot(face, n) <= 0.0f)
                return ::testing::AssertionFailure() << "triangle " << t / 3 << " faces against its normals";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace meshcheck
