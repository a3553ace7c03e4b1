/*
 * Pins the conventions of the math helpers and the transform hierarchy with hand-worked values:
 * forward is +z, up is +y, right is +x and angles are in degrees. Known directions check euler()
 * first, and the read-back and parenting tests then rely on it. Vectors are compared component by
 * component within a tolerance, rotations mostly by the angle between them.
 */
#include <gtest/gtest.h>

#include "platform/MathUtil.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace {

void expectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math, VectorEqualityUsesTheSquaredDistanceRule) {
    EXPECT_TRUE(math::equal({0, 0, 0}, {9e-6f, 0, 0}));     // 8.1e-11 < 9.99999944e-11
    EXPECT_FALSE(math::equal({0, 0, 0}, {1.1e-5f, 0, 0}));  // 1.21e-10
    // Each component is 5e-6, so the squared length is 3 * 2.5e-11 = 7.5e-11, still under the
    // limit.
    EXPECT_TRUE(math::isZero({5e-6f, 5e-6f, 5e-6f}));
}

TEST(Math, EulerAnglesApplyZThenXThenY) {
    // A heading of 90 turns forward to the right; a pitch of +90 about x turns forward down.
    expectNear(math::euler(0, 90, 0) * math::kForward, {1, 0, 0});
    expectNear(math::euler(90, 0, 0) * math::kForward, {0, -1, 0});
    expectNear(math::euler(0, 0, 90) * math::kRight, {0, 1, 0});
    // Order: roll first, then pitch, then heading.
    const glm::quat q = math::euler(30, 60, 45);
    // A quaternion product applies its right-hand factor first, so the roll of 45 stands last.
    const glm::quat expected = math::angleAxis(60, math::kUp) * math::angleAxis(30, math::kRight) *
                               math::angleAxis(45, math::kForward);
    EXPECT_LT(math::angle(q, expected), 1e-3f);
}

TEST(Math, EulerAnglesReadBackInZeroTo360) {
    const std::vector<glm::vec3> cases = {
        {0, 0, 0},       {0, 41, 0},     {10, 350, 5},    {359.9f, 0.05f, 0},
        {300, 200, 100}, {45, 180, 270}, {0, 359.99f, 0},
    };
    for (const auto& c : cases) {
        const glm::vec3 back = math::eulerAngles(math::euler(c));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // The rotations are compared, not the triples, because different triples can describe the
        // same rotation.
        EXPECT_LT(math::angle(math::euler(back), math::euler(c)), 0.05f) << c.x << " " << c.y << " " << c.z;
    }
    EXPECT_NEAR(math::eulerAngles(math::euler(0, -90, 0)).y, 270.0f, 1e-3f);
}

TEST(Math, LookRotationPointsForwardAndKeepsUp) {
    const glm::quat q = math::lookRotation({1, 0, 1}, math::kUp);
    expectNear(q * math::kForward, glm::normalize(glm::vec3(1, 0, 1)));
    expectNear(q * math::kUp, {0, 1, 0});
    EXPECT_NEAR(math::eulerAngles(q).y, 45.0f, 1e-3f);
    // Looking straight along the up hint leaves the roll open, so only the forward direction is
    // checked.
    expectNear(math::lookRotation({0, 1, 0}, math::kUp) * math::kForward, {0, 1, 0});
    EXPECT_EQ(math::lookRotation({0, 0, 0}), math::kIdentity);
}

TEST(Math, HierarchyComposesPoses) {
    World w;
    auto* parent = GameObject::create("P");
    parent->transform()->setPosition({10, 0, 0});
    parent->transform()->setEulerAngles({0, 90, 0});
    parent->transform()->setLocalScale({2, 2, 2});
    auto* child = GameObject::create("C", parent->transform());
    child->transform()->setLocalPosition({0, 0, 1});
    // The local offset of 1 is scaled to 2, turned from +z to +x by the heading of 90 and added to
    // 10, giving 12.
    expectNear(child->transform()->position(), {12, 0, 0});
    expectNear(child->transform()->forward(), {1, 0, 0});
    child->transform()->setParent(nullptr);
    expectNear(child->transform()->position(), {12, 0, 0});
    expectNear(child->transform()->lossyScale(), {2, 2, 2});
    EXPECT_EQ(parent->transform()->childCount(), 0);
    // With true the world pose is kept: 12 - 10 = 2 along x turns back to z and is divided by the
    // scale 2, giving 1.
    child->transform()->setParent(parent->transform(), true);
    expectNear(child->transform()->localPosition(), {0, 0, 1});
    EXPECT_EQ(parent->transform()->find("C"), child->transform());
    expectNear(parent->transform()->inverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

}  // namespace
