#include "content/toolkit/WingBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/toolkit/LoftSurface.h"
#include "content/toolkit/MeshOps.h"

namespace {

// Half thickness of a symmetric four-digit profile at chord fraction t, for thickness ratio th; the
// last coefficient is the closed-trailing-edge one so the profile meets itself at t = 1.
float halfThickness(float t, float th) {
    return 5.0f * th *
           (0.2969f * std::sqrt(t) - 0.1260f * t - 0.3516f * t * t + 0.2843f * t * t * t -
            0.1036f * t * t * t * t);
}

// One closed profile loop in the chord plane at span station x: upper surface from the trailing edge
// to the leading edge, then the lower surface back.
std::vector<glm::vec3> profile(float x, float y, float leadZ, float chord, float th, int points) {
    std::vector<glm::vec3> loop;
    // Cosine spacing packs points at the round nose.
    auto at = [&](int i) { return 0.5f * (1.0f - std::cos(3.14159265f * float(i) / float(points))); };
    for (int i = points; i >= 0; --i) {
        const float t = at(i);
        loop.push_back({x, y + chord * halfThickness(t, th), leadZ - t * chord});
    }
    for (int i = 1; i < points; ++i) {
        const float t = at(i);
        loop.push_back({x, y - chord * halfThickness(t, th), leadZ - t * chord});
    }
    return loop;
}

}  // namespace

Mesh WingBuilder::wing(const Wing& w) {
    const int points = std::max(w.profilePoints, 3);
    const float tipY = w.span * std::tan(w.dihedral * 0.0174532924f);
    // A middle station keeps the taper straight while giving smooth normals room along the span.
    std::vector<std::vector<glm::vec3>> rings;
    const int stations = 3;
    for (int k = 0; k < stations; ++k) {
        const float f = float(k) / float(stations - 1);
        rings.push_back(profile(f * w.span, f * tipY, -f * w.sweep,
                                w.rootChord + f * (w.tipChord - w.rootChord), w.thickness, points));
    }
    // Point 0 of each profile is the trailing edge.
    return LoftSurface::build(rings, true, true, {0});
}

Mesh WingBuilder::panel(const Panel& p) {
    // The hinge edge is rounded by a small nose ahead of the axis so the panel stays closed when it
    // turns; the rest is a wedge tapering to the trailing edge.
    auto loop = [&](float x, float chord) {
        const float h = 0.5f * p.thickness;
        return std::vector<glm::vec3>{
            {x, 0.0f, h},      {x, h * 0.7f, h * 0.7f},       {x, h, 0.0f},  {x, h * 0.5f, -0.5f * chord},
            {x, 0.0f, -chord}, {x, -h * 0.5f, -0.5f * chord}, {x, -h, 0.0f}, {x, -h * 0.7f, h * 0.7f},
        };
    };
    // Sharp at the hinge corners and the trailing edge; the nose stays round.
    Mesh m = LoftSurface::build({loop(0.0f, p.rootChord), loop(p.span, p.tipChord)}, true, true, {2, 4, 6});
    if (p.vertical) {
        // x onto y: a quarter turn about z keeps the chord along -z.
        const glm::mat4 turn(glm::vec4(0, 1, 0, 0), glm::vec4(-1, 0, 0, 0), glm::vec4(0, 0, 1, 0),
                             glm::vec4(0, 0, 0, 1));
        m = MeshOps::transformed(m, turn);
    }
    return m;
}
