/*
 * Simulates particles on the CPU and hands them out in world space. Each simulate step ages and
 * moves the live particles, drops the expired ones, emits new ones and then publishes; particles
 * born in a step first move in the next. live_ holds them in the simulation space, while out_ is
 * the copy rebuilt by publish. Emission depends on time_, the two carries and lastPosition_, which
 * play resets and each emitting step moves on.
 */
#include "platform/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/MathUtil.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/ParticleRenderer.h"

namespace {
constexpr float kGravity = 9.81f;  // m/s^2, as the physics world uses
}

void ParticleEmitter::awake() {
    seedIfNeeded();
    if (playOnAwake) play();
}

void ParticleEmitter::update() {
    simulate(Time::deltaTime());
}

// Seeds once: changing randomSeed after the first draw or awake has no effect.
void ParticleEmitter::seedIfNeeded() {
    if (seeded_) return;
    seeded_ = true;
    rng_.seed(randomSeed != 0 ? randomSeed : uint32_t(Random::range(1, 0x7fffffff)));
}

float ParticleEmitter::draw(float min, float max) {
    seedIfNeeded();
    // A fixed or reversed range takes nothing from the generator, so giving a fixed range some
    // spread shifts the later draws of the same seed.
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(rng_);
}

void ParticleEmitter::play() {
    // Does nothing while emission runs, so a restart in mid-cycle needs stop first. Particles
    // still alive from an earlier run are kept.
    if (playing_ && !finished_) return;
    playing_ = true;
    finished_ = false;
    time_ = 0.0f;
    freshStart_ = true;
    rateCarry_ = 0.0f;
    distanceCarry_ = 0.0f;
    // Distance counts from where the object is when it starts playing.
    havePosition_ = gameObject() != nullptr;
    if (havePosition_) lastPosition_ = transform()->position();
}

void ParticleEmitter::stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) clear();
}

void ParticleEmitter::clear() {
    live_.clear();
    publish();
}

bool ParticleEmitter::isEmitting() const {
    return playing_ && !finished_;
}

// After a finished cycle this stays true until the last particle dies; after stop it is false at
// once, even if particles live on.
bool ParticleEmitter::isPlaying() const {
    return isEmitting() || (playing_ && !live_.empty());
}

void ParticleEmitter::emit(int count) {
    const glm::vec3 here = transform()->position();
    for (int i = 0; i < count; ++i) spawn(here);
    publish();
}

void ParticleEmitter::spawn(const glm::vec3& origin) {
    // Births over the limit are dropped, not postponed, since the carries have already been
    // reduced for them.
    if (int(live_.size()) >= std::max(maxParticles, 0)) return;
    const float pi = 3.14159265f;
    // Position offset and direction in the shape's own frame (+z is its axis).
    glm::vec3 offset(0.0f), dir(0, 0, 1);
    switch (shape) {
        case Shape::Point:
            break;
        case Shape::Sphere: {
            // A uniform z with a uniform angle spreads directions evenly over the sphere, without
            // crowding at the poles.
            const float z = draw(-1.0f, 1.0f), a = draw(0.0f, 2.0f * pi);
            const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            dir = {r * std::cos(a), r * std::sin(a), z};
            // The cube root fills the ball evenly by volume: a draw of 0.125 lands at half the
            // radius.
            offset = dir * shapeRadius * std::cbrt(draw(0.0f, 1.0f));
            break;
        }
        case Shape::Cone: {
            // The square root fills the disc evenly by area: a draw of 0.25 lands at half the
            // radius.
            const float a = draw(0.0f, 2.0f * pi), d = std::sqrt(draw(0.0f, 1.0f));
            const glm::vec2 disc = d * glm::vec2(std::cos(a), std::sin(a));
            offset = glm::vec3(disc * shapeRadius, 0.0f);
            // Particles from the rim lean out by the full angle, those from the centre go straight.
            const float tilt = std::tan(std::clamp(shapeAngle, 0.0f, 89.0f) * math::kDeg2Rad);
            dir = glm::normalize(glm::vec3(disc * tilt, 1.0f));
            break;
        }
    }
    const glm::quat shapeTurn = math::euler(shapeRotation);
    offset = shapeTurn * offset;
    dir = shapeTurn * dir;

    Live p;
    const Transform* t = transform();
    if (simulationSpace == SimulationSpace::World) {
        // The offset scales and turns with the object; the origin may lie anywhere on this frame's path.
        p.position = origin + (t->transformPoint(offset) - t->position());
        p.velocity = glm::normalize(t->transformDirection(dir)) * draw(startSpeed);
    } else {
        // The offset stays unscaled here because publish applies the object's whole matrix to
        // local particles.
        p.position = t->inverseTransformPoint(origin) + offset;
        p.velocity = dir * draw(startSpeed);
    }
    p.age = 0.0f;
    // The floor keeps publish from dividing by zero when it computes age over lifetime.
    p.lifetime = std::max(draw(startLifetime), 1e-3f);
    p.size = draw(startSize);
    p.rotation = draw(startRotation);
    // One draw mixes all four channels, so colours lie on the line between the two and hues do not
    // scatter.
    p.color = glm::mix(startColor, startColorAlt, draw(0.0f, 1.0f));
    live_.push_back(p);
}

// The start point is left out and the end included: four particles sit at 0.25, 0.5, 0.75 and 1,
// so consecutive steps do not double up where they meet.
void ParticleEmitter::emitAlongPath(int count, const glm::vec3& from, const glm::vec3& to) {
    // Spread over the frame's path, so a fast emitter leaves an even line rather than clumps.
    for (int i = 0; i < count; ++i) spawn(glm::mix(from, to, float(i + 1) / float(count)));
}

void ParticleEmitter::simulate(float dt) {
    if (!gameObject()) return;
    const glm::vec3 here = transform()->position();
    // Without a known position, the first step would count the distance from the world origin as
    // travel.
    if (!havePosition_) {
        lastPosition_ = here;
        havePosition_ = true;
    }

    // 1. Age, move and retire the live particles.
    if (dt > 0.0f) {
        glm::vec3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
        // Gravity points down in the world, but local velocities are in the object's frame, so it
        // is turned into that frame.
        if (simulationSpace == SimulationSpace::Local)
            gravity = transform()->inverseTransformDirection(gravity);
        // Clamped at zero, since a large drag times a long step would otherwise reverse the
        // velocity.
        const float keep = std::max(0.0f, 1.0f - drag * dt);
        for (auto& p : live_) {
            p.age += dt;
            p.velocity = (p.velocity + gravity * dt) * keep;
            // The drift is added to the position alone, so drag does not wear it down and it does
            // not build up in velocity.
            p.position += (p.velocity + velocityOverLifetime) * dt;
            p.rotation += rotationOverLifetime * dt;
        }
        live_.erase(
            std::remove_if(live_.begin(), live_.end(), [](const Live& p) { return p.age >= p.lifetime; }),
            live_.end());
    }

    // 2. Emit: over time, over distance, bursts whose moment fell into this step.
    if (isEmitting() && dt > 0.0f) {
        const float cycle = std::max(duration, 1e-3f);
        const float from = time_, to = time_ + dt;
        float activeDt = dt;
        // The last step of a single cycle emits just for the time left: with duration 1, a step
        // from 0.95 to 1.05 counts 0.05 s.
        if (!looping && to >= cycle) activeDt = std::max(0.0f, cycle - from);

        // The fraction carries over so low rates still emit: 10 per second at 0.016 s adds 0.16 a
        // step, and the seventh step reaches 1.12, emits one and keeps 0.12.
        rateCarry_ += std::max(rateOverTime, 0.0f) * activeDt;
        int count = int(rateCarry_);
        rateCarry_ -= float(count);

        distanceCarry_ += std::max(rateOverDistance, 0.0f) * glm::length(here - lastPosition_);
        const int byDistance = int(distanceCarry_);
        distanceCarry_ -= float(byDistance);
        count += byDistance;

        // Burst moments of every cycle the step touches, in (from, to]; the first step after play also
        // takes a burst at its very start.
        for (const auto& b : bursts) {
            for (int k = 0; k < std::max(b.cycles, 1); ++k) {
                const float at = b.time + float(k) * b.interval;
                const int firstCycle = int(std::floor(from / cycle));
                const int lastCycle = looping ? int(std::floor(to / cycle)) : 0;
                for (int c = firstCycle; c <= lastCycle; ++c) {
                    const float moment = float(c) * cycle + at;
                    // The open start prevents double firing. With a looping cycle of 2 s and a
                    // burst at 0, a step ending exactly at 2 fires it as the next cycle's burst;
                    // time_ wraps to 0, and the following step skips it.
                    const bool inStep = (moment > from || (freshStart_ && moment == from)) && moment <= to;
                    if (inStep && at < cycle) count += b.count;
                }
            }
        }
        emitAlongPath(count, lastPosition_, here);
        freshStart_ = false;

        time_ = to;
        if (looping) {
            // Keeps the overshoot, so cycles do not drift with the frame rate.
            time_ = std::fmod(time_, cycle);
        } else if (time_ >= cycle) {
            time_ = cycle;
            finished_ = true;
        }
    }
    // Updated even while stopped, so distance covered then is not emitted on the next play.
    lastPosition_ = here;
    if (finished_ && live_.empty()) playing_ = false;  // a spent cycle with nothing left to show
    publish();
}

void ParticleEmitter::publish() {
    out_.resize(live_.size());
    const bool local = simulationSpace == SimulationSpace::Local;
    const glm::mat4 toWorld = local ? transform()->localToWorldMatrix() : glm::mat4(1.0f);
    for (size_t i = 0; i < live_.size(); ++i) {
        const Live& p = live_[i];
        const float life = p.age / p.lifetime;
        Particle& o = out_[i];
        o.position = local ? glm::vec3(toWorld * glm::vec4(p.position, 1.0f)) : p.position;
        // The object's scale affects local positions but not the particle size.
        o.size = p.size * sizeOverLifetime.evaluate(life);
        o.color = p.color * colorOverLifetime.evaluate(life);
        o.rotation = p.rotation;
    }
    if (auto* r = gameObject() ? gameObject()->getComponent<ParticleRenderer>() : nullptr)
        r->particles = out_;
}
