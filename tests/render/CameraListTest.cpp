// Camera::allCameras, read from the cameras that exist: the enabled cameras on active objects of the
// current world, in depth order and, at equal depth, in the order a walk over the world finds them
// (objects in creation order, then each object's components in the order added).
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/render/Camera.h"

namespace {

Camera* cameraOn(GameObject* o, float depth) {
    auto* c = o->addComponent<Camera>();
    c->depth = depth;
    return c;
}

TEST(CameraList, DepthThenTheWorldsOrderAndOnlyLiveEnabledCamerasOfTheCurrentWorld) {
    World world;
    GameObject* first = GameObject::create("First");
    GameObject* second = GameObject::create("Second");
    GameObject* third = GameObject::create("Third");
    Camera* onSecond = cameraOn(second, 0.0f);
    Camera* onThird = cameraOn(third, -1.0f);
    // Made last, but on the oldest object: a walk over the world finds it before the second's.
    Camera* onFirst = cameraOn(first, 0.0f);
    Camera* alsoOnFirst = cameraOn(first, 0.0f);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{onThird, onFirst, alsoOnFirst, onSecond}));

    // Switched off or on an inactive object: not listed.
    onFirst->setEnabled(false);
    third->setActive(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{alsoOnFirst, onSecond}));
    onFirst->setEnabled(true);
    third->setActive(true);
    // Destroyed: listed until the destroy takes effect at the end of the frame, then gone.
    world.destroy(second);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{onThird, onFirst, alsoOnFirst, onSecond}));
    world.frame(1.0f / 45.0f);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{onThird, onFirst, alsoOnFirst}));

    {
        // Another world's cameras are not this one's; while it is current only its own are listed.
        World other;
        Camera* there = cameraOn(GameObject::create("There"), 5.0f);
        EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{there}));
    }
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{onThird, onFirst, alsoOnFirst}));
    // A camera component destroyed alone.
    world.destroy(alsoOnFirst);
    world.frame(1.0f / 45.0f);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{onThird, onFirst}));
}

}  // namespace
