#include "content/world/IslandShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/toolkit/Noise.h"

namespace {
float smoothstep(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float padDistance(const RunwayData& r, float x, float z) {
    const glm::vec2 d = r.direction();
    const glm::vec2 rel = glm::vec2(x, z) - r.threshold;
    const float along = glm::dot(rel, d);
    const float side = std::abs(rel.x * d.y - rel.y * d.x);
    const float ox = std::max(0.0f, side - (r.width * 0.5f + IslandShape::kApron));
    const float oz =
        std::max({0.0f, -IslandShape::kOverrun - along, along - r.length - IslandShape::kOverrun});
    return std::sqrt(ox * ox + oz * oz);
}
}  // namespace

IslandShape::IslandShape(const IslandData& island, std::vector<RunwayData> runways)
    : island_(island), runways_(std::move(runways)) {}

float IslandShape::naturalHeight(float x, float z) const {
    const float dx = x - island_.centre.x, dz = z - island_.centre.y;
    const float r = std::sqrt(dx * dx + dz * dz) / island_.radius;
    const float s = float(island_.seed) * 13.7f;
    // The coast: a circle at 0.74 of the radius, pushed in and out by noise scaled to the island, so
    // small and large islands get bays and capes alike.
    const float u = dx / island_.radius, v = dz / island_.radius;
    const float coast = r + 0.3f * Noise::fbm(u * 1.6f, v * 1.6f, s, 4) +
                        0.05f * Noise::fbm(x * 0.004f, z * 0.004f, s + 1.3f, 3);
    const float land = std::clamp((0.74f - coast) / 0.32f, -1.0f, 1.0f);
    if (land <= 0.0f) return std::max(kSeaFloor, land * 60.0f - 0.5f);
    const float ridges = Noise::ridge(x * 0.0009f, z * 0.0009f, s + 3.1f, 4);
    const float bumps = 0.5f + 0.5f * Noise::fbm(x * 0.004f, z * 0.004f, s + 7.7f, 3);
    const float hills = island_.peak * (0.15f + 0.85f * ridges * ridges) * (0.8f + 0.2f * bumps);
    // A gentle beach first, the hills behind it.
    return 0.6f + 6.0f * land + hills * smoothstep(0.05f, 0.9f, land);
}

float IslandShape::distanceToPad(float x, float z) const {
    float best = std::numeric_limits<float>::max();
    for (const auto& r : runways_) best = std::min(best, padDistance(r, x, z));
    return best;
}

float IslandShape::height(float x, float z) const {
    const float natural = naturalHeight(x, z);
    // The nearest runway's pad wins; with none nearby the ground is left as it is.
    float h = natural;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& r : runways_) {
        const float d = padDistance(r, x, z);
        if (d < nearest && d < kBlend) {
            nearest = d;
            const float pad = r.elevation - kPadBelow;
            h = pad + (natural - pad) * smoothstep(0.0f, kBlend, d);
        }
    }
    return h;
}
