#pragma once
// The sea: a large flat surface at its object's height that follows the viewing camera across the
// world. What it reflects and what shows through it take the viewing camera's background colour with
// red, green and blue multiplied by (1 - darkness), so the water darkens towards night. The darkness
// comes from a source the game sets (its registry's "waterDarkness"); without one it is 0.
#include <functional>

#include <glm/glm.hpp>

#include "platform/Component.h"

class WaterSurface : public Component {
  public:
    float size = 20000.0f;                            // side of the square (metres)
    bool followCamera = true;                         // keep the square centred under the camera (x and z)
    glm::vec4 waterColor{0.10f, 0.32f, 0.42f, 1.0f};  // tint of what shows through the water
    float reflectivity = 1.0f;                        // scales the view-angle reflection (0: none)
    float waveStrength = 0.06f;                       // tilt of the ripples' normals
    float waveScale = 0.08f;                          // ripples per metre
    float waveSpeed = 1.0f;                           // metres per second
    float sunSpecular = 1.0f;                         // sun glitter strength

    // The game hands in its "waterDarkness" value (0 day .. 1 night); read once per frame.
    static void setDarknessSource(std::function<float()> source);
    // The current darkness, clamped to 0..1; 0 without a source.
    static float darkness();
};
