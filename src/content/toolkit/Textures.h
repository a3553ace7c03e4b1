#pragma once
// Surface textures and sprites drawn in code, deterministic for their arguments.
#include <memory>

#include <glm/glm.hpp>

#include "platform/render/Image.h"

class Textures {
  public:
    // A runway seen from above, its length along the image's height (v): asphalt with edge lines, a
    // dashed centre line, threshold bars and touchdown marks at both ends.
    static std::shared_ptr<Image> runwayMarkings(int width = 128, int height = 1024);
    // A white round sprite whose alpha fades smoothly to 0 at the edge: smoke, fire, splash, trails.
    static std::shared_ptr<Image> softParticle(int size = 64);
    // A bright core with a wide halo and faint rays, for the sun's flare.
    static std::shared_ptr<Image> flareGlow(int size = 128);
    // A thin soft ring, for flare ghosts.
    static std::shared_ptr<Image> flareRing(int size = 128);
    // Value noise around a base colour: ground detail (grass, sand). `variation` 0..1; tiles seamlessly.
    static std::shared_ptr<Image> noise(int size, const glm::vec4& base, float variation, int seed = 0);
};
