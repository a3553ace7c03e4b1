#pragma once
// Closed primitive meshes in local space (metres), centred on the origin unless said otherwise.
// Every triangle is counter-clockwise seen from outside (its cross-product normal points out of the
// solid), normals are unit length and point outwards, and uvs run 0..1 around and along each surface.
#include "platform/render/Mesh.h"

class MeshBuilder {
  public:
    // An axis-aligned box with flat faces; `size` is the full extent on each axis.
    static Mesh box(const glm::vec3& size);
    // A cylinder standing on the y axis from -height/2 to +height/2, capped at both ends.
    static Mesh cylinder(float radius, float height, int segments = 24);
    // A cone on the y axis: base disc at -height/2, apex at +height/2.
    static Mesh cone(float radius, float height, int segments = 24);
    // A cut cone (radiusBottom at -height/2, radiusTop at +height/2); either radius may be 0.
    static Mesh frustum(float radiusBottom, float radiusTop, float height, int segments = 24);
    // A latitude/longitude sphere; rings >= 2, segments >= 3.
    static Mesh sphere(float radius, int segments = 24, int rings = 16);
    // A torus lying in the xz plane around the y axis: `majorRadius` to the tube's centre line.
    static Mesh torus(float majorRadius, float minorRadius, int segments = 32, int sides = 12);
    // A flat washer in the xz plane (a thick annulus), from -height/2 to +height/2.
    static Mesh ring(float innerRadius, float outerRadius, float height, int segments = 32);
};
