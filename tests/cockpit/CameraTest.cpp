// The camera switcher and the chase camera: the cycle through the aircraft's cameras with their ears and
// the "isBackCamera" flag, the reset of both when an aircraft is created, the missing pieces it skips,
// the chase's follow rates and far clip, the chase kept out of the aircraft and the ground, and the
// crash view.
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

#include "CockpitFixture.h"
#include "flight/Follow.h"
#include "platform/MathUtil.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {
bool listenerOn(Camera* c) {
    auto* l = c->gameObject()->getComponent<AudioListener>();
    return l && l->enabled();
}
}  // namespace

TEST_F(CockpitTest, SwitchCycleEarsAndBackCameraFlag) {
    Camera* main = makeMainCamera();
    // A flight that ended in the rear view.
    ChangeCameras::currentCamera = 2;
    Registry::setInt("isBackCamera", 1);

    GameObject* plane = spawn("Cessna 182");
    ASSERT_NE(plane, nullptr);
    auto* cc = plane->getComponent<ChangeCameras>();
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(ChangeCameras::currentCamera, 0);
    EXPECT_EQ(Registry::getInt("isBackCamera"), 0);
    ASSERT_EQ(cc->cameras.size(), 3u);
    EXPECT_EQ(cc->cameras[0].get(), main);
    EXPECT_TRUE(main->enabled());
    auto* follow = main->gameObject()->getComponent<Follow>();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->target.get(), plane->transform());
    // The chase is handed the switcher's values (at least 10 m back and 5 m up; more for a bigger
    // aircraft) and placed at once behind and above the aircraft.
    EXPECT_GE(cc->distance, 10.0f);
    EXPECT_GE(cc->height, 5.0f);
    EXPECT_FLOAT_EQ(follow->distance, cc->distance);
    EXPECT_FLOAT_EQ(follow->height, cc->height);
    EXPECT_FLOAT_EQ(follow->damping, 4.0f);
    EXPECT_NEAR(
        glm::distance(main->transform()->position(), glm::vec3(0.0f, 500.0f + cc->height, -cc->distance)),
        0.0f, 1e-3f);
    for (const auto& c : cc->cameras) EXPECT_FLOAT_EQ(c->farClipPlane, main->farClipPlane);

    struct Step {
        int index;
        int back;
        const char* name;
    };
    const Step steps[] = {
        {1, 0, "CamCockpit"}, {2, 1, "CamBack"}, {0, 0, "Main Camera"}, {1, 0, "CamCockpit"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        InputManager::clickedButton = "SwitchCamera";
        frame();
        InputManager::clickedButton.clear();
        EXPECT_EQ(ChangeCameras::currentCamera, s.index);
        EXPECT_EQ(Registry::getInt("isBackCamera"), s.back);
        EXPECT_EQ(cc->activeCamera()->gameObject()->name(), s.name);
        for (size_t i = 0; i < cc->cameras.size(); ++i) {
            EXPECT_EQ(cc->cameras[i]->enabled(), int(i) == s.index) << i;
            EXPECT_EQ(listenerOn(cc->cameras[i].get()), int(i) == s.index) << i;
        }
    }
    // Frames without the click change nothing.
    frame();
    EXPECT_EQ(ChangeCameras::currentCamera, 1);
}

TEST_F(CockpitTest, MissingCamerasAndEarsAreSkipped) {
    // No chase camera in the scene and no cameras listed: the switch has nothing to do.
    {
        GameObject* bare = GameObject::create("Bare");
        bare->addComponent<Rigidbody>()->setUseGravity(false);
        auto* cc = bare->addComponent<ChangeCameras>();
        InputManager::clickedButton = "SwitchCamera";
        frame();
        EXPECT_TRUE(cc->cameras.empty());
        EXPECT_EQ(ChangeCameras::currentCamera, 0);
        EXPECT_EQ(cc->activeCamera(), nullptr);
        GameObject::destroy(bare);
        world.flushDestroys();
    }
    Camera* main = makeMainCamera();
    // An empty list still gets the chase camera.
    {
        GameObject* o = GameObject::create("EmptyList");
        auto* cc = o->addComponent<ChangeCameras>();
        ASSERT_EQ(cc->cameras.size(), 1u);
        EXPECT_EQ(cc->cameras[0].get(), main);
        InputManager::clickedButton = "SwitchCamera";
        frame();
        EXPECT_EQ(ChangeCameras::currentCamera, 0);
        EXPECT_TRUE(main->enabled());
        GameObject::destroy(o);
        world.flushDestroys();
    }
    // A rear camera without an ear, then an entry whose camera has gone: the switch passes it over.
    {
        GameObject* rear = GameObject::create("CamBack");
        auto* rearCamera = rear->addComponent<Camera>();
        rearCamera->setEnabled(false);
        GameObject* gone = GameObject::create("Gone");
        auto* goneCamera = gone->addComponent<Camera>();
        world.beginBuild();
        GameObject* o = GameObject::create("Listed");
        auto* cc = o->addComponent<ChangeCameras>();
        cc->cameras = {nullptr, rearCamera, goneCamera};
        world.endBuild();
        GameObject::destroy(gone);
        world.flushDestroys();

        InputManager::clickedButton = "SwitchCamera";
        frame();
        EXPECT_EQ(ChangeCameras::currentCamera, 1);
        EXPECT_TRUE(rearCamera->enabled());
        EXPECT_FALSE(main->enabled());
        EXPECT_EQ(Registry::getInt("isBackCamera"), 1);
        InputManager::clickedButton = "SwitchCamera";
        frame();
        EXPECT_EQ(ChangeCameras::currentCamera, 0);
        EXPECT_TRUE(main->enabled());
        EXPECT_FALSE(rearCamera->enabled());
        EXPECT_EQ(Registry::getInt("isBackCamera"), 0);
    }
    InputManager::clickedButton.clear();
}

TEST_F(CockpitTest, ChaseRatesAndFarClipWithHeight) {
    Camera* main = makeMainCamera();
    auto* follow = main->gameObject()->addComponent<Follow>();
    EXPECT_FLOAT_EQ(main->farClipPlane, 5000.0f);  // the visibility distance
    EXPECT_FLOAT_EQ(follow->normalFarClipPlane, 5000.0f);
    GameObject* target = GameObject::create("Target");
    follow->target = target->transform();
    follow->distance = 10.0f;
    follow->height = 5.0f;
    follow->damping = 4.0f;

    // 8 % of the horizontal gap and 40 % of the vertical one per 0.02 s step.
    target->transform()->setPosition({0.0f, 100.0f, 100.0f});
    main->transform()->setPosition({0.0f, 0.0f, 0.0f});
    follow->step(0.02f);
    const glm::vec3 p = main->transform()->position();
    EXPECT_NEAR(p.z, 90.0f * 0.08f, 1e-3f);
    EXPECT_NEAR(p.y, 105.0f * 0.4f, 1e-3f);
    EXPECT_NEAR(glm::length(Registry::cameraRotation), 1.0f, 1e-4f);

    struct Case {
        float y, far;
    };
    // Left as last set once the aircraft is below 1700 m again.
    const Case cases[] = {{1000.0f, 5000.0f}, {1700.0f, 5000.0f}, {3400.0f, 10000.0f}, {1200.0f, 10000.0f}};
    for (const Case& c : cases) {
        target->transform()->setPosition({0.0f, c.y, 0.0f});
        follow->step(0.02f);
        EXPECT_FLOAT_EQ(main->farClipPlane, c.far) << c.y;
    }

    // Only while the chase view is active.
    ChangeCameras::currentCamera = 1;
    const glm::vec3 before = main->transform()->position();
    target->transform()->setPosition({500.0f, 5000.0f, 0.0f});
    follow->step(0.02f);
    EXPECT_EQ(main->transform()->position(), before);
    EXPECT_FLOAT_EQ(main->farClipPlane, 10000.0f);
}

TEST_F(CockpitTest, CrashViewRisesAndLooksDown) {
    for (int view : {0, 1}) {
        SCOPED_TRACE(view);
        Camera* main = makeMainCamera();
        GameObject* plane = spawn("Cessna 182");
        auto* cc = plane->getComponent<ChangeCameras>();
        if (view == 1) {
            InputManager::clickedButton = "SwitchCamera";
            frame();
            InputManager::clickedButton.clear();
        }
        for (int i = 0; i < 5; ++i) frame();
        Camera* active = cc->activeCamera();
        ASSERT_NE(active, nullptr);

        plane->getComponent<Rigidbody>()->setConstraints(RigidbodyConstraints::FreezeAll);
        frame();
        const float y0 = active->transform()->position().y;
        const float down0 = -active->transform()->forward().y;
        for (int i = 0; i < 100; ++i) frame();
        if (view == 0) {
            EXPECT_FALSE(main->gameObject()->getComponent<Follow>()->enabled());
        }
        // 1 cm a frame (the cockpit camera rides on the frozen aircraft, so it rises the same).
        EXPECT_NEAR(active->transform()->position().y - y0, 1.0f, 0.02f);
        EXPECT_GT(-active->transform()->forward().y, down0 + 0.2f);
        for (int i = 0; i < 900; ++i) frame();
        EXPECT_GT(-active->transform()->forward().y, 0.99f);

        for (GameObject* o : world.objects())
            if (o != pace->gameObject()) GameObject::destroy(o);
        world.flushDestroys();
        ChangeCameras::resetForTests();
    }
}

// The chase camera through a pull-up into a vertical climb, and a vertical dive pulled out just over
// the ground, behind the smallest and the largest aircraft: it never comes inside the sphere round the
// aircraft's drawn bounds (plus its clearance), never goes under the ground, and still follows.
TEST_F(CockpitTest, TheChaseNeverGoesInsideTheAircraftOrUnderTheGroundInAClimbAndADive) {
    // The ground: a flat solid from y = 0 down, wider than any flight here.
    GameObject* ground = GameObject::create("Ground");
    ground->addComponent<BoxCollider>(glm::vec3(20000.0f, 10.0f, 20000.0f), glm::vec3(0.0f, -5.0f, 0.0f));
    struct Leg {
        float seconds;
        float pitchRate;  // deg/s, nose up positive
    };
    struct Profile {
        const char* name;
        float startHeight;
        std::vector<Leg> legs;
    };
    const Profile profiles[] = {
        {"level, pull up, vertical climb", 150.0f, {{2.0f, 0.0f}, {1.0f, 90.0f}, {3.0f, 0.0f}}},
        {"level, push over, vertical dive, pull out low",
         420.0f,
         {{2.0f, 0.0f}, {1.0f, -90.0f}, {3.5f, 0.0f}, {1.0f, 90.0f}, {0.4f, 30.0f}, {1.5f, 0.0f}}},
    };
    const float dt = 0.02f, speed = 80.0f;
    for (const char* aircraft : {"Cessna 182", "Airbus A380"}) {
        for (const Profile& profile : profiles) {
            SCOPED_TRACE(std::string(aircraft) + ": " + profile.name);
            ChangeCameras::currentCamera = 0;
            Camera* main = makeMainCamera();
            GameObject* plane = spawn(aircraft, {0.0f, profile.startHeight, 0.0f});
            ASSERT_NE(plane, nullptr);
            frame();  // created and started; the ground is in the physics world
            auto* follow = main->gameObject()->getComponent<Follow>();
            ASSERT_NE(follow, nullptr);
            // Flown by hand here, with the physics left out: only the pose matters to the chase.
            plane->getComponent<Rigidbody>()->setIsKinematic(true);
            Transform* t = plane->transform();
            float pitch = 0.0f, lowest = 1e9f, nearest = 1e9f, farthest = 0.0f;
            for (const Leg& leg : profile.legs)
                for (float time = 0.0f; time < leg.seconds; time += dt) {
                    pitch += leg.pitchRate * dt;
                    t->setRotation(math::euler(-pitch, 0.0f, 0.0f));
                    t->setPosition(t->position() + t->forward() * (speed * dt));
                    follow->step(dt);
                    const glm::vec3 camera = main->transform()->position();
                    const float fromBounds =
                        glm::distance(camera, t->transformPoint(follow->boundsCentre())) -
                        follow->boundsRadius();
                    nearest = std::min(nearest, fromBounds);
                    farthest = std::max(farthest, fromBounds);
                    lowest = std::min(lowest, camera.y);
                }
            EXPECT_GT(follow->boundsRadius(), 3.0f) << "measured from the aircraft's meshes";
            EXPECT_GE(nearest, follow->clearance - 1e-3f) << "outside the aircraft";
            EXPECT_GE(lowest, 0.5f * follow->clearance - 1e-3f) << "above the ground";
            EXPECT_LT(farthest, 3.0f * (follow->distance + follow->height)) << "still chasing";
            EXPECT_GT(t->position().y, 0.0f) << "the profile stays in the air";
            GameObject::destroy(plane);
            GameObject::destroy(main->gameObject());
            frame();
        }
    }
}
