#pragma once
// The big map's picture of the whole world, drawn from the world's data: the sea, every island's ground
// shaded by height, the runways and the job positions. North (+z) is up, east (+x) right; the picture
// spans kWorldSize metres about the world's origin. Drawn once per run and shared.
#include <memory>

#include "platform/render/Image.h"

struct WorldData;

class MapPicture {
  public:
    static constexpr float kWorldSize = 20000.0f;  // metres across
    static constexpr int kPixels = 512;

    // The run's shared picture, drawn when it is first shown (Image::painter).
    static std::shared_ptr<Image> get(const WorldData* world);
    // A picture drawn at once.
    static std::shared_ptr<Image> draw(const WorldData* world);
};
