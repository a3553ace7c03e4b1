#pragma once
// Fuselage-like bodies lofted from cross-sections placed along the z axis (forward is +z).
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

class Loft {
  public:
    struct Section {
        float z = 0.0f;           // station along the body (metres)
        float halfWidth = 0.5f;   // half extent in x (metres); 0 closes the body to a point
        float halfHeight = 0.5f;  // half extent in y (metres)
        glm::vec2 centre{0.0f};   // x and y offset of the section's middle (metres)
        float power = 2.0f;       // superellipse exponent: 2 an ellipse, larger is boxier
    };
    // Sections are sorted by z first; at least two are needed (an empty mesh otherwise).
    static Mesh fuselage(std::vector<Section> sections, int segments = 24);
    // Points of one section outline, counter-clockwise seen from +z, starting at +x.
    static std::vector<glm::vec3> outline(const Section& section, int segments);
};
