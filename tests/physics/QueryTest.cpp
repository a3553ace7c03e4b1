// Ray casts: the first hit along the ray, exact points and normals, layer masks, triggers on request,
// body parts, the UI world, height fields and moved colliders.
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/Layers.h"
#include "platform/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/Ray.h"

class QueryTest : public PhysicsTest {
  protected:
    GameObject* wall(const std::string& name, glm::vec3 at, const char* layer = "Default",
                     bool trigger = false) {
        GameObject* o = GameObject::create(name);
        o->transform()->setPosition(at);
        o->setLayer(layer);
        o->addComponent<BoxCollider>(glm::vec3(1, 4, 4))->setIsTrigger(trigger);
        return o;
    }
};

TEST_F(QueryTest, FirstHitAlongTheRayWithItsExactPointAndNormal) {
    wall("Far", {15, 0, 0});
    wall("Near", {5, 0, 0});
    wall("Middle", {10, 0, 0});
    wall("Behind", {-5, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0.5f, 0.5f}, {3, 0, 0}, hit));  // a direction of any length
    EXPECT_EQ(hit.gameObject()->name(), "Near");
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    EXPECT_FLOAT_EQ(hit.point.x, 4.5f);
    EXPECT_FLOAT_EQ(hit.point.y, 0.5f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-6f);
    EXPECT_EQ(hit.rigidbody(), nullptr);
    // Not far enough: no hit, and the hit is left alone.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {1, 0, 0}, 4.4f).has_value());
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 1, 0}).has_value());
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 0}).has_value());  // no direction
    // A ray that starts inside a collider does not hit it.
    EXPECT_EQ(Physics::raycast({5, 0, 0}, {1, 0, 0})->gameObject()->name(), "Middle");
    // A turned box and a sphere, solved exactly.
    GameObject* turned = wall("Turned", {0, 0, 20});
    turned->transform()->setEulerAngles({0, 45, 0});
    GameObject* ball = GameObject::create("Ball");
    ball->transform()->setPosition({0, 0, -20});
    ball->addComponent<SphereCollider>(2.0f);
    auto h = Physics::raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(h);
    EXPECT_EQ(h->gameObject()->name(), "Turned");
    // The ray meets the 1 m wide face turned by 45 degrees: the corner region is 4 m deep, so it meets
    // the thin face at 20 - 0.5 / cos 45.
    EXPECT_NEAR(h->distance, 20.0f - 0.5f / std::cos(0.78539816f), 1e-4f);
    EXPECT_NEAR(std::fabs(h->normal.x), std::sqrt(0.5f), 1e-4f);
    h = Physics::raycast({0, 1, 0}, {0, 0, -1});
    ASSERT_TRUE(h);
    EXPECT_EQ(h->gameObject()->name(), "Ball");
    EXPECT_NEAR(h->distance, 20.0f - std::sqrt(3.0f), 1e-4f);
    EXPECT_NEAR(glm::length(h->normal - glm::normalize(h->point - glm::vec3(0, 0, -20))), 0.0f, 1e-4f);
}

TEST_F(QueryTest, LayerMasksSkipOtherLayersEvenAfterAChange) {
    GameObject* near = wall("Near", {5, 0, 0}, "Runway");
    wall("Far", {10, 0, 0});
    const unsigned notRunway = ~Layers::mask({"Runway"});
    EXPECT_EQ(Physics::raycast({0, 0, 0}, {1, 0, 0}, Physics::kInfinity)->gameObject()->name(), "Near");
    EXPECT_EQ(Physics::raycast({0, 0, 0}, {1, 0, 0}, Physics::kInfinity, notRunway)->gameObject()->name(),
              "Far");
    EXPECT_EQ(Physics::raycast({0, 0, 0}, {1, 0, 0}, Physics::kInfinity, Layers::mask({"Runway"}))
                  ->gameObject()
                  ->name(),
              "Near");
    // The layer is read from the object at the time of the query.
    near->setLayer("Default");
    EXPECT_EQ(Physics::raycast({0, 0, 0}, {1, 0, 0}, Physics::kInfinity, notRunway)->gameObject()->name(),
              "Near");
}

// Triggers are hit unless the caller says not to: the click ray sees the sea, a wheel ray does not.
TEST_F(QueryTest, TriggersOnRequest) {
    wall("WaterCollider", {5, 0, 0}, "Default", true);
    wall("Ground", {10, 0, 0});
    const Ray click{{0, 0, 0}, {1, 0, 0}};
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(click, hit));
    EXPECT_EQ(hit.gameObject()->name(), "WaterCollider");
    ASSERT_TRUE(Physics::raycast(click, hit, Physics::kInfinity, Physics::kAllLayers, false));
    EXPECT_EQ(hit.gameObject()->name(), "Ground");
}

// A ray that meets a body names the part it met, and skips parts on masked-out layers or triggers.
TEST_F(QueryTest, BodyPartsAreHitOneByOne) {
    GameObject* root = GameObject::create("Plane");
    root->transform()->setPosition({0, 0, 10});
    root->addComponent<Rigidbody>()->setUseGravity(false);
    GameObject* nose = GameObject::create("Nose", root->transform());
    nose->transform()->setLocalPosition({0, 0, -3});
    nose->setLayer("PlayerDetector");
    nose->addComponent<BoxCollider>(glm::vec3(1));
    GameObject* gear = GameObject::create("Gear", root->transform());
    gear->transform()->setLocalPosition({0, 0, -2});
    gear->addComponent<BoxCollider>(glm::vec3(1))->setIsTrigger(true);
    GameObject* hull = GameObject::create("Hull", root->transform());
    hull->addComponent<BoxCollider>(glm::vec3(2));
    steps(1);

    auto h = Physics::raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(h);
    EXPECT_EQ(h->gameObject()->name(), "Nose");
    EXPECT_NEAR(h->distance, 6.5f, 1e-4f);
    EXPECT_EQ(h->rigidbody(), root->getComponent<Rigidbody>());
    const unsigned notDetector = ~Layers::mask({"PlayerDetector"});
    h = Physics::raycast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, notDetector);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->gameObject()->name(), "Gear");
    h = Physics::raycast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, notDetector, false);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->gameObject()->name(), "Hull");
    EXPECT_NEAR(h->distance, 9.0f, 1e-4f);
}

TEST_F(QueryTest, UIControlsAreSeenOnlyByTheUIRay) {
    GameObject* button = wall("ThrottleButton", {5, 0, 0}, "UI");
    wall("Hangar", {10, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycastUI({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "ThrottleButton");
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Hangar");
    EXPECT_EQ(physics->uiColliderCount(), 1);
    // A button switched off is no longer clicked.
    button->setActive(false);
    EXPECT_FALSE(Physics::raycastUI({0, 0, 0}, {1, 0, 0}, hit));
}

// Colliders moved by game code are where their transform says at the next query, without a step.
TEST_F(QueryTest, MovedCollidersAreSeenAtOnce) {
    GameObject* w = wall("Door", {5, 0, 0});
    EXPECT_TRUE(Physics::raycast({0, 0, 0}, {1, 0, 0}).has_value());
    w->transform()->setPosition({5, 10, 0});
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {1, 0, 0}).has_value());
    EXPECT_TRUE(Physics::raycast({0, 10, 0}, {1, 0, 0}).has_value());
    w->transform()->setLocalScale({1, 1, 4});  // 16 m wide now
    EXPECT_TRUE(Physics::raycast({0, 10, 7}, {1, 0, 0}).has_value());

    // Moving a parent moves the collider under it, and so does a move to another parent, though the
    // collider's own transform was not touched.
    GameObject* pier = GameObject::create("Pier");
    GameObject* post = wall("Post", {0, 0, 0});
    post->transform()->setParent(pier->transform(), false);
    post->transform()->setLocalPosition({5, 0, 50});
    EXPECT_TRUE(Physics::raycast({0, 0, 50}, {1, 0, 0}).has_value());
    pier->transform()->setPosition({0, 20, 0});
    EXPECT_FALSE(Physics::raycast({0, 0, 50}, {1, 0, 0}).has_value());
    EXPECT_TRUE(Physics::raycast({0, 20, 50}, {1, 0, 0}).has_value());
    GameObject* quay = GameObject::create("Quay");
    quay->transform()->setPosition({0, -20, 0});
    post->transform()->setParent(quay->transform(), false);
    EXPECT_FALSE(Physics::raycast({0, 20, 50}, {1, 0, 0}).has_value());
    EXPECT_TRUE(Physics::raycast({0, -20, 50}, {1, 0, 0}).has_value());
}

// Rays straight down meet a height field at its stored heights, with the grid the right way round.
TEST_F(QueryTest, HeightFieldAndMeshSurfaces) {
    std::vector<float> heights(5 * 4);
    for (int z = 0; z < 4; ++z)
        for (int x = 0; x < 5; ++x) heights[z * 5 + x] = 0.5f * float(x) + 2.0f * float(z);
    GameObject* terrain = GameObject::create("Terrain");
    terrain->transform()->setPosition({100, 1, 100});
    auto* tc = terrain->addComponent<TerrainCollider>();
    tc->setHeights(5, 4, heights, {3.0f, 2.0f});
    for (glm::vec2 local :
         {glm::vec2(0.5f, 0.5f), glm::vec2(7.0f, 1.0f), glm::vec2(11.5f, 5.5f), glm::vec2(4, 3)}) {
        auto h = Physics::raycast({100 + local.x, 50, 100 + local.y}, {0, -1, 0});
        ASSERT_TRUE(h) << local.x << "," << local.y;
        EXPECT_EQ(h->gameObject()->name(), "Terrain");
        EXPECT_NEAR(h->point.y, 1.0f + tc->sampleHeight(local.x, local.y), 1e-3f)
            << local.x << "," << local.y;
        EXPECT_GT(h->normal.y, 0.0f);
    }
    EXPECT_FALSE(Physics::raycast({99, 50, 100}, {0, -1, 0}).has_value());  // beside the grid

    // A one-triangle mesh: its normal faces the ray from either side.
    GameObject* sheet = GameObject::create("Sheet");
    sheet->transform()->setPosition({0, 0, 50});
    sheet->addComponent<MeshCollider>()->setTriangles({{-5, -5, 0}, {5, -5, 0}, {0, 5, 0}}, {0, 1, 2});
    auto front = Physics::raycast({0, 0, 40}, {0, 0, 1});
    auto back = Physics::raycast({0, 0, 60}, {0, 0, -1});
    ASSERT_TRUE(front && back);
    EXPECT_NEAR(front->distance, 10.0f, 1e-4f);
    EXPECT_NEAR(front->normal.z, -1.0f, 1e-4f);
    EXPECT_NEAR(back->normal.z, 1.0f, 1e-4f);
}

// Short rays onto a long runway box, as the wheels cast them: the exact distance everywhere over it.
TEST_F(QueryTest, ShortRaysOntoALargeBoxAreExact) {
    GameObject* runway = GameObject::create("Runway0");
    runway->transform()->setPosition({0, -0.5f, 0});
    runway->addComponent<BoxCollider>(glm::vec3(60, 1, 1000));  // top face at y = 0
    GameObject* tilted = GameObject::create("Tilted");
    tilted->transform()->setPosition({0, -0.5f, 2000});
    tilted->transform()->setEulerAngles({0, 30, 0});
    tilted->addComponent<BoxCollider>(glm::vec3(60, 1, 1000));
    int checked = 0;
    for (float z0 : {0.0f, 2000.0f})
        for (float x = -29.0f; x <= 29.0f; x += 7.25f)
            for (float z = -400.0f; z <= 400.0f; z += 97.3f)
                for (float h : {0.3f, 0.2f, 0.1f, 0.05f, 0.001f}) {
                    RaycastHit hit;
                    ASSERT_TRUE(Physics::raycast({x, h, z0 + z * (z0 > 0 ? 0.02f : 1.0f)}, {0, -1, 0}, hit,
                                                 0.4f, Physics::kAllLayers, false))
                        << x << " " << z << " " << h;
                    EXPECT_NEAR(hit.distance, h, 1e-5f) << x << " " << z << " " << h;
                    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-6f);
                    ++checked;
                }
    EXPECT_GT(checked, 400);
}
