/*
 * Edits and combines meshes held as parallel attribute arrays plus an index list read in threes.
 * Placement runs through transformed, which append uses on a copy of the source before joining it,
 * and which merge reaches by appending one mesh after another. Functions that move or add vertices
 * end in finish to refresh the bounds, while those that touch only colours, normals or indices
 * just mark the mesh changed. An incomplete triple at the end of the indices is ignored by the
 * triangle loops.
 */
#include "content/toolkit/MeshOps.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

Mesh MeshOps::transformed(const Mesh& mesh, const glm::mat4& m) {
    Mesh out = mesh;
    // Normals need the inverse transpose to stay at right angles to a surface under uneven
    // scaling. Stretching x by 2 turns (0.707, 0.707, 0) into (0.447, 0.894, 0) after normalising,
    // whereas the plain matrix would tilt it the wrong way.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(m));
    for (auto& p : out.positions) p = glm::vec3(m * glm::vec4(p, 1.0f));
    for (auto& n : out.normals) {
        const glm::vec3 t = normalMatrix * n;
        const float len = glm::length(t);
        // A result of zero length keeps the old normal, which avoids dividing by zero.
        n = len > 0.0f ? t / len : n;
    }
    if (glm::determinant(glm::mat3(m)) < 0.0f) flipWinding(out);
    finish(out);
    return out;
}

void MeshOps::append(Mesh& dst, const Mesh& src, const glm::mat4& m) {
    // The transformed copy is taken before dst changes, so a mesh can be appended to itself.
    Mesh placed = transformed(src, m);
    const size_t base = dst.positions.size();
    const size_t added = placed.positions.size();
    // Attributes present on either side must cover every vertex of the result; missing normals are
    // smoothed from the triangles, so a flat-shaded part keeps its look only when merged with its kind.
    const bool wantNormals = !dst.normals.empty() || !placed.normals.empty();
    // Has to run before the positions are joined: it sizes the normals to the current vertex count
    // and reads only this side's triangles. It replaces all normals of that side.
    if (wantNormals && base > 0 && dst.normals.size() != base) recalculateNormals(dst);
    if (wantNormals && added > 0 && placed.normals.size() != added) recalculateNormals(placed);
    const bool wantUvs = !dst.uvs.empty() || !placed.uvs.empty();
    const bool wantColors = !dst.colors.empty() || !placed.colors.empty();

    // Pads dst to its old vertex count, then adds the source's values or filler. With 4 uncoloured
    // vertices in dst and 3 coloured ones in src, the result is 4 white entries followed by the 3
    // colours.
    auto join = [&](auto& dstAttr, const auto& srcAttr, auto filler) {
        dstAttr.resize(base, filler);
        if (srcAttr.size() == added)
            dstAttr.insert(dstAttr.end(), srcAttr.begin(), srcAttr.end());
        else
            dstAttr.resize(base + added, filler);
    };
    dst.positions.insert(dst.positions.end(), placed.positions.begin(), placed.positions.end());
    if (wantNormals) join(dst.normals, placed.normals, glm::vec3(0, 1, 0));
    if (wantUvs) join(dst.uvs, placed.uvs, glm::vec2(0.0f));
    if (wantColors) join(dst.colors, placed.colors, glm::vec4(1.0f));
    // Source indices count from 0, so they shift past the vertices already there: with base 24,
    // index 2 becomes 26.
    for (uint32_t i : placed.indices) dst.indices.push_back(uint32_t(base + i));
    finish(dst);
}

// Null entries are skipped, and an empty list gives an empty mesh.
Mesh MeshOps::merge(const std::vector<const Mesh*>& meshes) {
    Mesh out;
    for (const Mesh* m : meshes)
        if (m) append(out, *m);
    return out;
}

void MeshOps::setColor(Mesh& mesh, const glm::vec4& color) {
    mesh.colors.assign(mesh.positions.size(), color);
    mesh.markChanged();
}

// Only triangles that share an index are smoothed together, so duplicated vertices keep a hard
// edge. A vertex with no triangle, or whose sum cancels out, gets +y.
void MeshOps::recalculateNormals(Mesh& mesh) {
    std::vector<glm::vec3> sum(mesh.positions.size(), glm::vec3(0.0f));
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        // The cross product's length is twice the area, which weights big faces more.
        const glm::vec3 n =
            glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        sum[a] += n;
        sum[b] += n;
        sum[c] += n;
    }
    mesh.normals.resize(mesh.positions.size());
    for (size_t i = 0; i < sum.size(); ++i) {
        const float len = glm::length(sum[i]);
        mesh.normals[i] = len > 0.0f ? sum[i] / len : glm::vec3(0, 1, 0);
    }
    mesh.markChanged();
}

void MeshOps::flipWinding(Mesh& mesh) {
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
    mesh.markChanged();
}

Mesh MeshOps::mirroredX(const Mesh& mesh) {
    return transformed(mesh, glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f)));
}

// Sums a . (b x c), six times the signed volume of the tetrahedron from the origin to each
// triangle. The sum is not divided, so an outward-facing unit cube gives 6. Only for a closed mesh
// is the result independent of where the origin lies.
float MeshOps::signedVolume(const Mesh& mesh) {
    double v = 0.0;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const glm::dvec3 a = mesh.positions[mesh.indices[t]];
        const glm::dvec3 b = mesh.positions[mesh.indices[t + 1]];
        const glm::dvec3 c = mesh.positions[mesh.indices[t + 2]];
        v += glm::dot(a, glm::cross(b, c));
    }
    return float(v);
}

// Only indices are removed. Vertices stay, even unreferenced ones, so the remaining indices need
// no renumbering.
void MeshOps::removeDegenerate(Mesh& mesh, float minArea) {
    std::vector<uint32_t> kept;
    kept.reserve(mesh.indices.size());
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const glm::vec3& a = mesh.positions[mesh.indices[t]];
        const glm::vec3& b = mesh.positions[mesh.indices[t + 1]];
        const glm::vec3& c = mesh.positions[mesh.indices[t + 2]];
        if (0.5f * glm::length(glm::cross(b - a, c - a)) < minArea) continue;
        kept.insert(kept.end(), {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]});
    }
    mesh.indices = std::move(kept);
    mesh.markChanged();
}

void MeshOps::finish(Mesh& mesh) {
    mesh.recalculateBounds();
    mesh.markChanged();
}
