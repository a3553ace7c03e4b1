#pragma once
// One particle as the renderer draws it: a camera-facing square in world space. A particle emitter
// writes its live particles into a ParticleRenderer every frame; the renderer reads nothing else.
#include <glm/glm.hpp>

struct Particle {
    glm::vec3 position{0.0f};  // centre, world space (metres)
    float size = 1.0f;         // side of the square (metres)
    glm::vec4 color{1.0f};     // RGBA 0..1, multiplied with the renderer's texture
    float rotation = 0.0f;     // degrees about the view axis, clockwise on screen
};
