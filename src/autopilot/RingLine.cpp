/*
 * Evaluates a cubic curve between two ends, each with a position and a tangent, through a
 * parameter t. Everything else is worked out from the point and its first two derivatives.
 * Distance, turn and nearness are measured in x and z only, so height affects just the slope.
 * Equal steps of t are not equal metres, so RoutePilot finds its t with nearest(), moves it on
 * with ahead(), then reads curvature and slope there.
 */
#include "autopilot/RingLine.h"

#include <algorithm>
#include <cmath>

#include "autopilot/Angles.h"

namespace {
float flatLength(const glm::vec3& v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}
}  // namespace

// The floor of 1 m keeps the tangents in play when the ends nearly coincide.
RingLine::RingLine(const End& from, const End& to)
    : from_(from), to_(to), scale_(std::max(glm::length(to.position - from.position), 1.0f)) {}

// At t = 0.5 the weights are 0.5 for each position and +0.125 and -0.125 for the scaled tangents.
glm::vec3 RingLine::at(float t) const {
    const float t2 = t * t, t3 = t2 * t;
    return (2.0f * t3 - 3.0f * t2 + 1.0f) * from_.position + (t3 - 2.0f * t2 + t) * scale_ * from_.tangent +
           (-2.0f * t3 + 3.0f * t2) * to_.position + (t3 - t2) * scale_ * to_.tangent;
}

glm::vec3 RingLine::derivative(float t) const {
    const float t2 = t * t;
    return (6.0f * t2 - 6.0f * t) * from_.position + (3.0f * t2 - 4.0f * t + 1.0f) * scale_ * from_.tangent +
           (-6.0f * t2 + 6.0f * t) * to_.position + (3.0f * t2 - 2.0f * t) * scale_ * to_.tangent;
}

glm::vec3 RingLine::secondDerivative(float t) const {
    return (12.0f * t - 6.0f) * from_.position + (6.0f * t - 4.0f) * scale_ * from_.tangent +
           (-12.0f * t + 6.0f) * to_.position + (6.0f * t - 2.0f) * scale_ * to_.tangent;
}

glm::vec3 RingLine::direction(float t) const {
    const glm::vec3 d = derivative(t);
    const float length = glm::length(d);
    return length > 1e-4f ? d / length : to_.tangent;
}

float RingLine::curvature(float t) const {
    const glm::vec3 d = derivative(t), dd = secondDerivative(t);
    const float speed = flatLength(d);
    if (speed < 1e-3f) return 0.0f;
    // Dividing by the cubed speed removes t's own pace; going north (d.z > 0) and bending east
    // (dd.x > 0) comes out positive.
    return (d.z * dd.x - d.x * dd.z) / (speed * speed * speed);
}

float RingLine::slope(float t) const {
    const glm::vec3 d = derivative(t);
    return std::atan2(d.y, flatLength(d)) * pilot::kDeg;
}

float RingLine::nearest(const glm::vec3& point) const {
    const auto distance = [&](float t) {
        const glm::vec3 d = at(t) - point;
        return d.x * d.x + d.z * d.z;
    };
    // A coarse walk, then halving steps round the best sample.
    constexpr int kSamples = 24;
    float best = 0.0f, bestDistance = distance(0.0f);
    for (int i = 1; i <= kSamples; ++i) {
        const float t = float(i) / kSamples;
        const float d = distance(t);
        if (d < bestDistance) best = t, bestDistance = d;
    }
    // Eight rounds, from about 0.021 down to 0.00016; both probes of a round start from the same
    // best.
    for (float step = 0.5f / kSamples; step > 1e-4f; step *= 0.5f) {
        for (float t : {best - step, best + step}) {
            t = std::clamp(t, 0.0f, 1.0f);
            const float d = distance(t);
            if (d < bestDistance) best = t, bestDistance = d;
        }
    }
    return best;
}

float RingLine::ahead(float t, float metres) const {
    // Small steps along the ground track.
    constexpr int kSteps = 8;
    for (int i = 0; i < kSteps; ++i) {
        // Only the speed lookup is clamped: past the end t keeps growing at the end's pace, and
        // followLine turns that excess into metres on the next line.
        const float speed = std::max(flatLength(derivative(std::clamp(t, 0.0f, 1.0f))), 1.0f);
        t += metres / kSteps / speed;
    }
    return t;
}

float RingLine::sharpest() const {
    float sharpest = 0.0f;
    for (int i = 0; i <= 16; ++i) sharpest = std::max(sharpest, std::abs(curvature(float(i) / 16.0f)));
    return sharpest;
}
