// The route's smooth line from one ring to the next: it runs through both ends along their tangents,
// its curvature says which way and how hard the track turns, and it measures along the ground.
#include <gtest/gtest.h>

#include <cmath>

#include "autopilot/RingLine.h"

namespace {

constexpr float kPi = 3.14159265f;

glm::vec3 heading(float degrees, float slope = 0.0f) {
    const float h = degrees * kPi / 180.0f, s = slope * kPi / 180.0f;
    return {std::sin(h) * std::cos(s), std::sin(s), std::cos(h) * std::cos(s)};
}

void expectNear(const glm::vec3& a, const glm::vec3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

struct LineCase {
    const char* name;
    RingLine::End from, to;
    int turn;  // the way the track turns in the middle: +1 right, -1 left, 0 straight
};

TEST(RingLine, RunsThroughItsEndsAlongTheirTangentsAndTurnsTheWayTheyDo) {
    const LineCase cases[] = {
        {"straight north", {{0, 100, 0}, heading(0)}, {{0, 100, 400}, heading(0)}, 0},
        // North, then east: a right turn (headings grow).
        {"a right corner", {{0, 100, 0}, heading(0)}, {{300, 100, 300}, heading(90)}, 1},
        {"a left corner", {{0, 100, 0}, heading(0)}, {{-300, 100, 300}, heading(-90)}, -1},
        // A climb step along a straight track: the slope rises, the track stays.
        {"a step up", {{0, 100, 0}, heading(0)}, {{0, 140, 300}, heading(0, 8)}, 0},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RingLine line(c.from, c.to);
        expectNear(line.at(0.0f), c.from.position, 1e-3f);
        expectNear(line.at(1.0f), c.to.position, 1e-3f);
        expectNear(line.direction(0.0f), c.from.tangent, 1e-3f);
        expectNear(line.direction(1.0f), c.to.tangent, 1e-3f);
        const float middle = line.curvature(0.5f);
        if (c.turn == 0) {
            EXPECT_NEAR(middle, 0.0f, 1e-6f);
        } else {
            EXPECT_GT(middle * c.turn, 1.0f / 2000.0f);
        }
    }
    // The step climbs between its ends, most steeply in the middle.
    const RingLine step({{0, 100, 0}, heading(0)}, {{0, 140, 300}, heading(0, 8)});
    EXPECT_GT(step.slope(0.5f), 8.0f);
    EXPECT_NEAR(step.slope(0.0f), 0.0f, 0.1f);
}

TEST(RingLine, FindsTheNearestPointAndStepsAlongTheGround) {
    // A quarter of a circle of about 300 m, north then east.
    const RingLine line({{0, 100, 0}, heading(0)}, {{300, 100, 300}, heading(90)});
    // Beside the middle, inside the bend or outside it, and past either end.
    const glm::vec3 middle = line.at(0.5f);
    const glm::vec3 across = glm::normalize(glm::cross(line.direction(0.5f), glm::vec3(0, 1, 0)));
    EXPECT_NEAR(line.nearest(middle + 20.0f * across), 0.5f, 0.02f);
    EXPECT_NEAR(line.nearest(middle - 20.0f * across + glm::vec3(0, 50, 0)), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(line.nearest({0, 100, -200}), 0.0f);
    EXPECT_FLOAT_EQ(line.nearest({600, 100, 300}), 1.0f);

    // 100 m along the ground from the start, by the line's own points.
    const float t = line.ahead(0.0f, 100.0f);
    float walked = 0.0f;
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 d = line.at(t * (i + 1) / 200.0f) - line.at(t * i / 200.0f);
        walked += std::sqrt(d.x * d.x + d.z * d.z);
    }
    EXPECT_NEAR(walked, 100.0f, 2.0f);
    // Its sharpest curve is that of a turn somewhat tighter than the circle's 300 m.
    EXPECT_GT(line.sharpest(), 1.0f / 300.0f);
    EXPECT_LT(line.sharpest(), 1.0f / 150.0f);
}

}  // namespace
