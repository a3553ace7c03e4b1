#pragma once
// Operations on meshes: placing, merging, recolouring and normals. Transforms keep triangles facing
// outwards: a mirroring matrix (negative determinant) also reverses the winding.
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

class MeshOps {
  public:
    // A copy with positions moved by `m` and normals by its inverse transpose.
    static Mesh transformed(const Mesh& mesh, const glm::mat4& m);
    // Appends `src` (optionally transformed) to `dst`. Missing attributes on either side are filled
    // (normals recomputed later, uvs 0, colours opaque white) so the result stays consistent.
    static void append(Mesh& dst, const Mesh& src, const glm::mat4& m = glm::mat4(1.0f));
    static Mesh merge(const std::vector<const Mesh*>& meshes);
    // Sets every vertex colour (linear RGBA).
    static void setColor(Mesh& mesh, const glm::vec4& color);
    // Smooth normals, area-weighted over the triangles sharing each vertex index.
    static void recalculateNormals(Mesh& mesh);
    static void flipWinding(Mesh& mesh);
    // Mirrors across the yz plane (x -> -x), e.g. a right wing into a left one.
    static Mesh mirroredX(const Mesh& mesh);
    // Six times the enclosed volume sign: positive for a closed mesh whose triangles face outwards.
    static float signedVolume(const Mesh& mesh);
    // Drops triangles whose area is below `minArea` (square metres).
    static void removeDegenerate(Mesh& mesh, float minArea = 1e-12f);
    // Recomputes bounds and bumps the version.
    static void finish(Mesh& mesh);
};
