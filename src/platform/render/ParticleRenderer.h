#pragma once
// Draws a list of particles as camera-facing squares. A particle emitter fills `particles` (world
// space) every frame; the renderer draws whatever the list holds at render time.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/render/Image.h"
#include "platform/render/Particle.h"

class ParticleRenderer : public Component {
  public:
    std::vector<Particle> particles;
    std::shared_ptr<Image> texture;  // none: a soft round puff
    bool additive = false;           // fire and sparks add light; smoke and spray blend
    bool lit = false;                // true: tinted by the sun and ambient light (smoke)
};
