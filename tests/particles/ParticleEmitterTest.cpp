/*
 * Runs particle emitters in a headless world and compares live counts, positions, sizes and
 * colours with values worked out by hand. Each test builds its own World, adds an emitter to an
 * object, then advances time with frame or simulate before reading the particles back. Ranges with
 * equal ends remove chance where an exact figure is expected. The time scale and the random
 * generator are shared beyond a single World, so tests that touch them set them explicitly. The
 * preset tests also read the ParticleRenderer, which holds the particles to be drawn.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/ParticlePresets.h"
#include "platform/render/ParticleRenderer.h"

namespace {

constexpr float kFrame = 0.02f;

// An emitter of 10 particles a second that live exactly 2 s.
ParticleEmitter* steady(GameObject* o) {
    auto* e = o->addComponent<ParticleEmitter>();
    e->rateOverTime = 10.0f;
    e->startLifetime = {2.0f, 2.0f};
    e->startSpeed = {1.0f, 1.0f};
    // Shorter than the lifetime, so emission goes on past the first second only because the
    // emitter loops.
    e->duration = 1.0f;
    e->looping = true;
    e->randomSeed = 7;
    return e;
}

TEST(ParticleEmitter, CountFollowsRateAndLifetime) {
    World world;
    auto* e = steady(GameObject::create("Emitter"));
    world.simulate(1.0f, kFrame);
    // 10 a second for 1 s, none yet 2 s old; the tolerance of 1 allows for a birth falling on
    // either side of a frame boundary.
    EXPECT_NEAR(e->particleCount(), 10, 1);
    world.simulate(0.5f, kFrame);
    EXPECT_NEAR(e->particleCount(), 15, 1);
    // From 2 s on, as many die as are born: a steady 20.
    world.simulate(2.0f, kFrame);
    EXPECT_NEAR(e->particleCount(), 20, 1);
    world.simulate(1.3f, kFrame);
    EXPECT_NEAR(e->particleCount(), 20, 1);
    EXPECT_TRUE(e->isEmitting());
}

TEST(ParticleEmitter, StopLetsParticlesDieAndClearRemovesThem) {
    World world;
    auto* e = steady(GameObject::create("Emitter"));
    world.simulate(1.0f, kFrame);
    e->stop();
    EXPECT_FALSE(e->isEmitting());
    const int left = e->particleCount();
    // At 2.5 s the particles born before 0.5 s have expired and the later ones remain, so the
    // count lies strictly between zero and the count at the stop.
    world.simulate(1.5f, kFrame);
    EXPECT_GT(e->particleCount(), 0);
    EXPECT_LT(e->particleCount(), left);
    // Now 3.1 s: even a particle born just before the stop at 1 s has outlived its 2 s.
    world.simulate(0.6f, kFrame);
    EXPECT_EQ(e->particleCount(), 0);
    EXPECT_TRUE(e->isStopped());

    e->play();
    world.simulate(0.5f, kFrame);
    EXPECT_GT(e->particleCount(), 0);
    // With true, stop also removes the live particles at once, with no frame needed in between.
    e->stop(true);
    EXPECT_EQ(e->particleCount(), 0);
    EXPECT_TRUE(e->particles().empty());
}

TEST(ParticleEmitter, BurstsFireOncePerCycleAndOneShotSystemsFinish) {
    World world;
    auto* e = GameObject::create("Splash")->addComponent<ParticleEmitter>();
    e->rateOverTime = 0.0f;
    // The second burst fires 5 particles twice, 0.1 s apart: at 0.5 s and 0.6 s. The checks at
    // about 0.57 s and 0.67 s therefore see 30 + 5 and then 30 + 5 + 5.
    e->bursts = {{0.0f, 30}, {0.5f, 5, 2, 0.1f}};
    e->looping = false;
    e->duration = 1.0f;
    e->startLifetime = {3.0f, 3.0f};
    world.frame(kFrame);
    EXPECT_EQ(e->particleCount(), 30);
    world.simulate(0.55f, kFrame);
    EXPECT_EQ(e->particleCount(), 35);
    world.simulate(0.1f, kFrame);
    EXPECT_EQ(e->particleCount(), 40);
    world.simulate(1.0f, kFrame);
    EXPECT_EQ(e->particleCount(), 40);  // no second cycle
    EXPECT_FALSE(e->isEmitting());
    EXPECT_TRUE(e->isPlaying());  // its particles still live
    // Now about 3.67 s: the last particles, born at 0.6 s, expired at 3.6 s.
    world.simulate(2.0f, kFrame);
    EXPECT_EQ(e->particleCount(), 0);
    EXPECT_FALSE(e->isPlaying());

    // A looping burst fires every cycle.
    e->looping = true;
    // Longer than the run below, so nothing expires and the count is the total of all the bursts
    // fired.
    e->startLifetime = {10.0f, 10.0f};
    e->bursts = {{0.0f, 4}};
    e->play();
    world.simulate(3.01f, kFrame);
    EXPECT_EQ(e->particleCount(), 16);  // at 0, 1, 2 and 3 s
}

TEST(ParticleEmitter, EmitMaxParticlesAndTimeScaleZero) {
    World world;
    auto* e = GameObject::create("E")->addComponent<ParticleEmitter>();
    e->playOnAwake = false;
    // With its own emission off, the emitter holds only what emit() adds, which works while
    // stopped.
    e->stop();
    e->maxParticles = 25;
    e->startLifetime = {1.0f, 1.0f};
    e->emit(40);
    EXPECT_EQ(e->particleCount(), 25);
    Time::setTimeScale(0.0f);
    // Twice the lifetime, so the particles would be gone if they aged by unscaled time.
    world.simulate(2.0f, kFrame);
    EXPECT_EQ(e->particleCount(), 25);  // frozen
    // The scale is static state: left at zero, it would freeze the steps below and carry over into
    // later tests.
    Time::setTimeScale(1.0f);
    world.simulate(1.1f, kFrame);
    EXPECT_EQ(e->particleCount(), 0);
}

TEST(ParticleEmitter, OverLifetimeGravityAndSpaces) {
    World world;
    GameObject* o = GameObject::create("E");
    auto* e = o->addComponent<ParticleEmitter>();
    e->stop();
    e->shape = ParticleEmitter::Shape::Point;
    e->startSpeed = {0.0f, 0.0f};
    e->startSize = {2.0f, 2.0f};
    e->startLifetime = {1.0f, 1.0f};
    e->startColor = e->startColorAlt = {1, 0.5f, 0, 1};
    // The curves multiply the start values: halfway through life the size is 2 * 0.5 = 1 and the
    // alpha 1 * 0.5 = 0.5.
    e->sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    e->colorOverLifetime = {{0.0f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    e->gravityModifier = 1.0f;
    e->simulationSpace = ParticleEmitter::SimulationSpace::World;
    e->emit(1);
    world.simulate(0.5f, 0.05f);
    ASSERT_EQ(e->particles().size(), 1u);
    const Particle p = e->particles().front();
    EXPECT_NEAR(p.size, 1.0f, 0.06f);
    EXPECT_NEAR(p.color.w, 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(p.color.y, 0.5f);
    EXPECT_LT(p.position.y, -1.0f);  // fell about 1.2 m in half a second
    EXPECT_GT(p.position.y, -1.5f);

    // World-space particles stay behind when the object moves; local ones go along.
    e->gravityModifier = 0.0f;
    // Empties the list first, so that front() below is the particle emitted next.
    e->clear();
    e->emit(1);
    o->transform()->setPosition({10, 0, 0});
    world.frame(kFrame);
    EXPECT_NEAR(e->particles().front().position.x, 0.0f, 1e-4f);
    e->simulationSpace = ParticleEmitter::SimulationSpace::Local;
    e->clear();
    e->emit(1);
    o->transform()->setPosition({20, 0, 0});
    world.frame(kFrame);
    // Emitted with the object at x = 10 and carried along to 20; particles() reports world
    // positions in local space too.
    EXPECT_NEAR(e->particles().front().position.x, 20.0f, 1e-4f);
}

TEST(ParticleEmitter, IsRepeatableForASeed) {
    auto run = [] {
        World world;
        Random::seed(99);
        auto* e = GameObject::create("E")->addComponent<ParticleEmitter>();
        // Ranges with different ends make the particles depend on random draws, without which
        // equal runs would prove nothing.
        e->startSpeed = {1.0f, 5.0f};
        e->startSize = {0.5f, 2.0f};
        world.simulate(1.0f, kFrame);
        return e->particles();
    };
    const auto a = run(), b = run();
    // The loop indexes b by the size of a, so a mismatch has to end the test here.
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].size, b[i].size);
    }
}

TEST(ParticlePresets, TrailLeavesEvenlySpacedParticlesAlongThePath) {
    World world;
    GameObject* plane = GameObject::create("WingTip");
    plane->transform()->setPosition({0, 100, 0});
    auto* e = ParticlePresets::add(plane, ParticlePresets::Kind::Trail);
    auto* renderer = plane->getComponent<ParticleRenderer>();
    ASSERT_TRUE(renderer);
    // 50 m/s along +z for one second: two particles a metre.
    for (int i = 1; i <= 50; ++i) {
        // One metre per 0.02 s frame; 50 m at two particles a metre gives the 100 expected below.
        plane->transform()->setPosition({0, 100, float(i)});
        world.frame(kFrame);
    }
    EXPECT_NEAR(e->particleCount(), 100, 1);
    ASSERT_EQ(renderer->particles.size(), size_t(e->particleCount()));
    for (const auto& p : renderer->particles) {
        EXPECT_NEAR(p.position.y, 100.0f, 1e-3f);
        EXPECT_GE(p.position.z, 0.0f);
        EXPECT_LE(p.position.z, 50.0f);
    }
    // Standing still, a trail emits nothing more.
    world.simulate(0.5f, kFrame);
    EXPECT_NEAR(e->particleCount(), 100, 1);
}

TEST(ParticlePresets, EachPresetProducesVisibleParticles) {
    for (auto kind :
         {ParticlePresets::Kind::Smoke, ParticlePresets::Kind::Fire, ParticlePresets::Kind::Splash}) {
        World world;
        GameObject* o = GameObject::create("Effect");
        auto* e = ParticlePresets::add(o, kind);
        world.simulate(0.5f, kFrame);
        const auto& ps = o->getComponent<ParticleRenderer>()->particles;
        EXPECT_GT(e->particleCount(), 3) << int(kind);
        float alpha = 0.0f;
        // Takes the most opaque particle, since others may be faded at this moment; an empty list
        // leaves 0 and fails the check.
        for (const auto& p : ps) alpha = std::max(alpha, p.color.w);
        EXPECT_GT(alpha, 0.2f) << int(kind);
        if (kind == ParticlePresets::Kind::Splash) {
            float top = -1e9f;
            for (const auto& p : ps) top = std::max(top, p.position.y);
            // The object stands at the origin, so a height above 1 m has to come from the
            // particles' own motion.
            EXPECT_GT(top, 1.0f);  // thrown up
        }
    }
}

}  // namespace
