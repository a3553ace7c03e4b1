/*
 * Paints the world map in layers, where later ones cover earlier ones: sea and grid, then each
 * island's ground, then runways, job spots and the frame. draw paints at once into a new image.
 * get returns a shared image whose painter calls draw when the pixels are wanted, and replaces it
 * only when asked for a different world. World metres and pixels are converted by toPixel and by
 * its inverse in the island loop, and the two must agree.
 */
#include "content/pages/MapPicture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/toolkit/Canvas.h"
#include "content/world/IslandShape.h"
#include "content/world/WorldData.h"

namespace {
const glm::vec4 kDeepSea{0.06f, 0.20f, 0.33f, 0.96f};
const glm::vec4 kShallowSea{0.14f, 0.42f, 0.52f, 0.96f};
const glm::vec4 kSand{0.86f, 0.80f, 0.58f, 1.0f};
const glm::vec4 kGrass{0.34f, 0.58f, 0.30f, 1.0f};
const glm::vec4 kHill{0.42f, 0.44f, 0.34f, 1.0f};
const glm::vec4 kRock{0.70f, 0.68f, 0.64f, 1.0f};
const glm::vec4 kRunway{0.16f, 0.16f, 0.18f, 1.0f};
const glm::vec4 kGrid{1.0f, 1.0f, 1.0f, 0.07f};
const glm::vec4 kJob{1.0f, 0.62f, 0.15f, 1.0f};

// Picks the land colour from the height relative to the island's peak, except that anything under
// 4 m is sand. With a peak of 100, a height of 30 gives t = 0.3, two thirds of the way from grass
// to hill; 60 gives t = 0.6, about 27 % from hill to rock. Both blends meet at kHill when t =
// 0.45, so no seam shows. The floor of 1 on the peak avoids a division by zero.
glm::vec4 ground(float h, float peak) {
    const float t = std::clamp(h / std::max(1.0f, peak), 0.0f, 1.0f);
    if (h < 4.0f) return kSand;
    if (t < 0.45f) return glm::mix(kGrass, kHill, t / 0.45f);
    return glm::mix(kHill, kRock, (t - 0.45f) / 0.55f);
}
}  // namespace

std::shared_ptr<Image> MapPicture::get(const WorldData* world) {
    static std::shared_ptr<Image> shared;
    static const WorldData* drawnFor = nullptr;
    // The test on `shared` comes first because a null world equals the initial `drawnFor` and
    // would otherwise never get an image.
    if (!shared || drawnFor != world) {
        // Drawn when first shown (a few hundredths of a second, and 1 MiB): most runs never open the map.
        shared = std::make_shared<Image>();
        shared->width = shared->height = kPixels;
        shared->freeAfterUpload = true;
        // The painter keeps the bare world pointer, so the world data must live until the picture
        // has been painted. The pixels fit because draw uses the same kPixels square as the size
        // set above.
        shared->painter = [world](Image& target) { target.rgba = std::move(draw(world)->rgba); };
        drawnFor = world;
    }
    return shared;
}

std::shared_ptr<Image> MapPicture::draw(const WorldData* world) {
    auto img = std::make_shared<Image>(kPixels, kPixels);
    img->freeAfterUpload = true;  // drawn once, read by nothing but the renderer
    Canvas c(*img);
    const float metresPerPixel = kWorldSize / float(kPixels);
    // Rows count downwards while z grows to the north, so z is flipped. At 39.0625 m per pixel the
    // origin maps to (256, 256) and the point x = 5000, z = 5000 to (384, 128).
    auto toPixel = [&](glm::vec2 xz) {
        return glm::vec2((xz.x + kWorldSize * 0.5f) / metresPerPixel,
                         (kWorldSize * 0.5f - xz.y) / metresPerPixel);
    };
    c.fillRect({0.0f, 0.0f}, {float(kPixels), float(kPixels)}, kDeepSea, 14.0f);
    // A grid every 2 km.
    for (int k = 1; k < 10; ++k) {
        const float at = float(k) * float(kPixels) / 10.0f;
        c.line({at, 4.0f}, {at, float(kPixels) - 4.0f}, 1.0f, kGrid);
        c.line({4.0f, at}, {float(kPixels) - 4.0f, at}, 1.0f, kGrid);
    }
    if (!world) return img;

    for (const IslandData& island : world->islands) {
        std::vector<RunwayData> runways;
        for (const RunwayData& r : world->runways)
            if (r.island == island.name) runways.push_back(r);
        // The island's own runways go into its shape, so the heights read below are those of the
        // ground with its runways.
        const IslandShape shape(island, runways);
        // The shallows, then the ground pixel by pixel within the island's radius.
        c.fillCircle(toPixel(island.centre), island.radius * 0.92f / metresPerPixel,
                     glm::vec4(glm::vec3(kShallowSea), 0.35f));
        // The corner with the larger z comes first, because the flip makes it the smaller row. The
        // loops clip this box to the image, so an island reaching past the edge writes nothing
        // outside it.
        const glm::vec2 lo = toPixel(island.centre + glm::vec2(-island.radius, island.radius));
        const glm::vec2 hi = toPixel(island.centre + glm::vec2(island.radius, -island.radius));
        for (int py = std::max(0, int(lo.y)); py < std::min(kPixels, int(hi.y) + 1); ++py) {
            for (int px = std::max(0, int(lo.x)); px < std::min(kPixels, int(hi.x) + 1); ++px) {
                // Samples at the pixel's centre, hence the half: px = 384 gives x of about 5019.5
                // m.
                const float x = (float(px) + 0.5f) * metresPerPixel - kWorldSize * 0.5f;
                const float z = kWorldSize * 0.5f - (float(py) + 0.5f) * metresPerPixel;
                const float h = shape.height(x, z);
                // A soft coast: coverage over the last metre above the sea.
                if (h > 0.0f) c.blend(px, py, ground(h, island.peak), std::clamp(h, 0.0f, 1.0f));
            }
        }
    }
    for (const RunwayData& r : world->runways) {
        const glm::vec2 a = toPixel(r.threshold);
        const glm::vec2 b = toPixel(r.threshold + r.direction() * r.length);
        // Runways are drawn at twice their true width and at least 2.5 pixels, or they would
        // hardly show: 45 m is 1.15 pixels, doubled 2.3, raised to 2.5.
        c.line(a, b, std::max(2.5f, r.width / metresPerPixel * 2.0f), kRunway);
    }
    for (const JobPlace& job : world->jobs) {
        const glm::vec3 p = world->position(job.place);
        c.fillCircle(toPixel({p.x, p.z}), 4.0f, kJob);
        c.strokeCircle(toPixel({p.x, p.z}), 4.0f, 1.2f, glm::vec4(0.2f, 0.1f, 0.0f, 1.0f));
    }
    c.strokeRect({1.0f, 1.0f}, {float(kPixels) - 1.0f, float(kPixels) - 1.0f}, 2.5f,
                 glm::vec4(1.0f, 1.0f, 1.0f, 0.6f), 14.0f);
    return img;
}
