#pragma once
// A closed skin through a row of closed rings of equal point count: the shared step of fuselages,
// wings and control panels. The caps are triangle fans around each end ring's centroid, so any
// outline that is star-shaped about its centroid closes cleanly. After building, the winding is
// turned so the solid's triangles face outwards whatever the rings' direction.
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

class LoftSurface {
  public:
    // `rings[k][j]`: point j of ring k. Side vertices are shared per ring (smooth normals); caps get
    // their own vertices with flat normals. uvs: u around the ring, v along the rings.
    // `creases` lists ring points where the skin folds sharply (a trailing edge): they get a vertex for
    // each side so the shading does not smear across the fold.
    static Mesh build(const std::vector<std::vector<glm::vec3>>& rings, bool capStart = true,
                      bool capEnd = true, const std::vector<int>& creases = {});
};
