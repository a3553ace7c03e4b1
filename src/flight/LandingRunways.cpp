#include "flight/LandingRunways.h"

#include <cmath>

namespace {
std::vector<LandingRunway>& runways() {
    static std::vector<LandingRunway> list;
    return list;
}

LandingRunways::End endOf(const LandingRunway& r, bool reversed) {
    LandingRunways::End e;
    e.runway = &r;
    e.reversed = reversed;
    const glm::vec2 d = r.direction();
    e.direction = reversed ? -d : d;
    e.threshold = reversed ? r.threshold + glm::vec3(d.x, 0.0f, d.y) * r.length : r.threshold;
    return e;
}

// Degrees between two directions on the ground (0 to 180); 180 for a zero track.
float angleBetween(glm::vec2 a, glm::vec2 b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-4f || lb < 1e-4f) return 180.0f;
    return glm::degrees(std::acos(glm::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}
}  // namespace

glm::vec2 LandingRunway::direction() const {
    const float h = glm::radians(heading);
    return {std::sin(h), std::cos(h)};
}

float LandingRunways::End::along(const glm::vec3& at) const {
    return glm::dot(glm::vec2(at.x - threshold.x, at.z - threshold.z), direction);
}

float LandingRunways::End::across(const glm::vec3& at) const {
    // Right of the direction (x, z) is (z, -x): heading 0 (+z) has +x on its right.
    const glm::vec2 right{direction.y, -direction.x};
    return glm::dot(glm::vec2(at.x - threshold.x, at.z - threshold.z), right);
}

std::string LandingRunways::End::name() const {
    if (!runway) return "";
    return reversed ? runway->name + " (reverse)" : runway->name;
}

void LandingRunways::set(std::vector<LandingRunway> list) {
    runways() = std::move(list);
}

const std::vector<LandingRunway>& LandingRunways::all() {
    return runways();
}

std::optional<LandingRunways::End> LandingRunways::under(const glm::vec3& at, glm::vec2 track, float margin) {
    for (const LandingRunway& r : runways()) {
        const End forward = endOf(r, false);
        const float along = forward.along(at), across = forward.across(at);
        if (along < -margin || along > r.length + margin || std::fabs(across) > r.width * 0.5f + margin)
            continue;
        const bool reversed = glm::dot(track, forward.direction) < 0.0f;
        return endOf(r, reversed);
    }
    return std::nullopt;
}

std::optional<LandingRunways::End> LandingRunways::linedUp(const glm::vec3& at, glm::vec2 track, float range,
                                                           float maxAngle) {
    std::optional<End> best;
    float bestDistance = 0.0f;
    for (const LandingRunway& r : runways())
        for (bool reversed : {false, true}) {
            const End e = endOf(r, reversed);
            const float along = e.along(at);
            // Ahead of the threshold (up to the first half of the runway, for the last metres of a
            // final and the flare), within range.
            if (along > r.length * 0.5f || along < -range) continue;
            if (angleBetween(track, e.direction) > maxAngle) continue;
            // Inside a funnel round the extended centre line: 10 degrees wide, never under 200 m.
            const float out = std::max(0.0f, -along);
            if (std::fabs(e.across(at)) > std::max(200.0f, out * 0.18f)) continue;
            if (!best || out < bestDistance) {
                best = e;
                bestDistance = out;
            }
        }
    return best;
}
