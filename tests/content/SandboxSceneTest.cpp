// The sandbox scene drawn offscreen: what it builds, and its sky, sea and light at several hours.
#include <gtest/gtest.h>

#include <memory>

#include "content/sandbox/DaySky.h"
#include "content/sandbox/SandboxDirector.h"
#include "content/sandbox/SandboxScene.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/WaterSurface.h"
#include "progress/Keys.h"
#include "progress/Registry.h"

namespace {

// A small 16:9 frame: the sky and sea test reads single pixels from it in column 96, at rows 4 and
// 96.
constexpr int kWidth = 192, kHeight = 108;

// Gives each test its own world with the sandbox scene loaded and an offscreen renderer. The
// registry, render settings and water's darkness source are static, so they outlive a world and
// are reset on both sides of a test.
class SandboxSceneRun : public ::testing::Test {
  protected:
    void SetUp() override {
        Registry::resetForTests();
        RenderSettings::reset();
        // The lambda reads the registry each time it is called, so a darkness stored later is
        // picked up without setting the source again. It captures nothing and so holds no pointer
        // into the fixture.
        WaterSurface::setDarknessSource([] { return Registry::getFloat(Keys::kWaterDarkness); });
        world = std::make_unique<World>();
        Renderer::Options o;
        o.offscreen = true;
        o.width = kWidth;
        o.height = kHeight;
        // The world owns the renderer; this raw pointer is good only until TearDown resets the
        // world.
        renderer = world->addSystem(std::make_unique<Renderer>(o));
        renderer->setKeepFrames(true);
        SandboxScene::define();
        // The scene is loaded by name, so define() has to come first. A failed ASSERT in SetUp
        // keeps the test body from running without a scene.
        ASSERT_TRUE(world->loadScene(SandboxScene::kName));
    }
    void TearDown() override {
        // The world goes first, while the settings and darkness source it was built with are still
        // in place.
        world.reset();
        RenderSettings::reset();
        WaterSurface::setDarknessSource(nullptr);
        Registry::resetForTests();
    }
    static float brightness(const Image& img, int x, int y) {
        // Mean of the three 8-bit colour channels, 0 to 255, with alpha left out: (90, 120, 150)
        // gives 120.
        const glm::u8vec4 c = img.at(x, y);
        return (float(c.x) + float(c.y) + float(c.z)) / 3.0f;
    }
    std::unique_ptr<World> world;
    Renderer* renderer = nullptr;
};

TEST_F(SandboxSceneRun, BuildsTheToolkitsPiecesAndTheyMove) {
    for (const char* name :
         {"Sun", "Sea", "Island", "Aircraft", "Main Camera", "UICamera", "Title", "SignalFire"})
        EXPECT_NE(GameObject::find(name), nullptr) << name;
    Transform* aircraft = GameObject::find("Aircraft")->transform();
    Transform* aileron = aircraft->find("AileronRightHinge/AileronRight");
    ASSERT_NE(aileron, nullptr);
    world->simulate(0.5f);
    const glm::vec3 p0 = aircraft->position();
    const float a0 = aileron->localEulerAngles().x;
    world->simulate(0.5f);
    // Half a second at that speed is 15 m along the path; the straight line between the two
    // positions is slightly shorter on a curve, which the 1 m tolerance covers.
    EXPECT_NEAR(glm::length(aircraft->position() - p0), 15.0f, 1.0f) << "30 m/s round the circuit";
    EXPECT_GT(std::abs(aileron->localEulerAngles().x - a0), 1.0f) << "the animator swings the ailerons";
    EXPECT_GT(GameObject::find("TrailRight")->getComponent<ParticleEmitter>()->particleCount(), 20);
    EXPECT_EQ(Camera::main(), GameObject::find("Main Camera")->getComponent<Camera>());
}

TEST_F(SandboxSceneRun, SkyAndSeaDarkenFromNoonToNight) {
    auto* director = GameObject::find("Sandbox")->getComponent<SandboxDirector>();
    ASSERT_NE(director, nullptr);
    world->simulate(0.2f);
    struct Seen {
        float sky, sea, darkness;
    };
    // The hour is set before the frame is drawn, so the pixels and the registry value belong to
    // the same hour. Plain numbers are copied out because the next call draws another frame.
    auto seenAt = [&](float hour) {
        director->setHour(hour);
        world->frame(1.0f / 45.0f);
        const Image& img = renderer->lastFrame();
        return Seen{brightness(img, kWidth / 2, 4), brightness(img, kWidth / 2, kHeight - 12),
                    Registry::getFloat(Keys::kWaterDarkness)};
    };
    const Seen noon = seenAt(13.0f), dusk = seenAt(19.0f), night = seenAt(23.5f);
    EXPECT_GT(noon.sky, 100.0f);
    // Relative limits leave room for retuned colours: a noon sky of 150 requires a night sky below
    // 45.
    EXPECT_LT(night.sky, noon.sky * 0.3f);
    EXPECT_LT(night.sea, noon.sea * 0.5f);
    EXPECT_EQ(noon.darkness, 0.0f);
    EXPECT_GT(night.darkness, dusk.darkness);
    EXPECT_GT(dusk.darkness, noon.darkness);
}

TEST(DaySky, HoursBlendSmoothlyAndWrapAroundMidnight) {
    EXPECT_EQ(DaySky::clockText(6.5f), "06:30");
    // 23.999 h is about 23:59:56, which rounds to the next minute and wraps to 00:00 instead of
    // showing 24:00.
    EXPECT_EQ(DaySky::clockText(23.999f), "00:00");
    EXPECT_EQ(DaySky::clockText(-1.0f), "23:00");
    // Neighbouring minutes differ little anywhere in the day, midnight included.
    for (float h = 0.0f; h < 24.0f; h += 0.25f) {
        // A quarter of an hour is exact in binary, so h takes 96 values without drift; each is
        // compared with the sky one minute later.
        const DaySky a = DaySky::at(h), b = DaySky::at(h + 1.0f / 60.0f);
        EXPECT_LT(glm::length(a.sky.horizonColor - b.sky.horizonColor), 0.03f) << h;
        EXPECT_LT(std::abs(a.lightIntensity - b.lightIntensity), 0.03f) << h;
    }
    // The sun stands highest about noon and lights from above (the light travels downwards).
    EXPECT_GT(DaySky::at(12.0f).lightEuler.x, 55.0f);
    EXPECT_GT(DaySky::at(3.0f).lightEuler.x, 0.0f) << "the moon lights the night from above";
}

}  // namespace
