/*
 * Fills an emitter's fields, and optionally its renderer's, with values for four effects; add also
 * attaches both components and restarts the emitter. Each preset writes just the fields it needs
 * and leaves the rest as they are, so it expects an emitter with default settings. Put over a
 * splash, for example, smoke would keep the bursts, the gravity and the turned shape.
 */
#include "platform/particles/ParticlePresets.h"

#include "platform/GameObject.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/ParticleRenderer.h"

using Space = ParticleEmitter::SimulationSpace;
using Shape = ParticleEmitter::Shape;

void ParticlePresets::smoke(ParticleEmitter& e, ParticleRenderer* r) {
    e.looping = true;
    e.duration = 5.0f;
    e.simulationSpace = Space::World;
    e.rateOverTime = 10.0f;
    // At 10 per second and at most 5 s of life, about 50 puffs are alive, well under maxParticles.
    e.startLifetime = {3.5f, 5.0f};
    e.startSpeed = {0.3f, 0.9f};
    e.startSize = {1.2f, 2.0f};
    e.startRotation = {0.0f, 360.0f};
    e.rotationOverLifetime = 20.0f;
    e.startColor = {0.42f, 0.42f, 0.44f, 0.55f};
    e.startColorAlt = {0.55f, 0.55f, 0.57f, 0.45f};
    e.shape = Shape::Sphere;
    e.shapeRadius = 0.4f;
    e.velocityOverLifetime = {0.4f, 1.6f, 0.0f};  // rises and drifts with a light breeze
    // Drag slows the outward speed drawn at birth but not velocityOverLifetime, so the puffs stop
    // spreading while the plume keeps rising.
    e.drag = 0.6f;
    // A puff drawn at 2 m is born 1.2 m wide and ends at 5.6 m.
    e.sizeOverLifetime = {{0.0f, 0.6f}, {1.0f, 2.8f}};
    // Alpha starts and ends at zero, so puffs do not pop in or out.
    e.colorOverLifetime = {{0.0f, {1, 1, 1, 0}}, {0.12f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    e.maxParticles = 200;
    if (r) {
        r->additive = false;
        r->lit = true;
    }
}

void ParticlePresets::fire(ParticleEmitter& e, ParticleRenderer* r) {
    e.looping = true;
    e.duration = 2.0f;
    e.simulationSpace = Space::World;
    e.rateOverTime = 40.0f;
    e.startLifetime = {0.5f, 0.9f};
    e.startSpeed = {0.2f, 0.6f};
    e.startSize = {0.8f, 1.3f};
    e.startRotation = {0.0f, 360.0f};
    e.rotationOverLifetime = 90.0f;
    // The start colours are multiplied by the gradient below, so both together set the final tint.
    e.startColor = {1.0f, 0.85f, 0.45f, 1.0f};
    e.startColorAlt = {1.0f, 0.65f, 0.25f, 1.0f};
    e.shape = Shape::Sphere;
    e.shapeRadius = 0.35f;
    // With lives of 0.5 to 0.9 s, this drift alone lifts the flames about 1.1 to 2 m.
    e.velocityOverLifetime = {0.0f, 2.2f, 0.0f};
    e.sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.25f}};
    // White-yellow at the root, through orange to a dim red that fades out.
    e.colorOverLifetime = {{0.0f, {1.0f, 1.0f, 0.9f, 0.9f}},
                           {0.4f, {1.0f, 0.6f, 0.2f, 0.8f}},
                           {1.0f, {0.6f, 0.1f, 0.05f, 0.0f}}};
    e.maxParticles = 150;
    if (r) {
        r->additive = true;
        r->lit = false;
    }
}

void ParticlePresets::splash(ParticleEmitter& e, ParticleRenderer* r) {
    e.looping = false;
    e.duration = 1.0f;
    e.simulationSpace = Space::World;
    e.rateOverTime = 0.0f;
    // Two bursts, 60 at once and 30 more after 0.08 s, make 90 particles, which fit under
    // maxParticles. Each fires once per cycle, so the interval is not used.
    e.bursts = {{0.0f, 60, 1, 0.01f}, {0.08f, 30, 1, 0.01f}};
    e.startLifetime = {0.8f, 1.6f};
    e.startSpeed = {4.0f, 9.0f};
    e.startSize = {0.3f, 0.8f};
    e.startColor = {0.9f, 0.95f, 1.0f, 0.85f};
    e.startColorAlt = {0.75f, 0.85f, 0.95f, 0.7f};
    e.gravityModifier = 1.0f;
    e.shape = Shape::Cone;
    e.shapeAngle = 30.0f;
    e.shapeRadius = 0.8f;
    e.shapeRotation = {-90.0f, 0.0f, 0.0f};  // the cone's axis turned from +z to up
    e.drag = 0.3f;
    e.sizeOverLifetime = {{0.0f, 0.6f}, {1.0f, 1.6f}};
    e.colorOverLifetime = {{0.0f, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 0.7f}}, {1.0f, {1, 1, 1, 0}}};
    e.maxParticles = 120;
    if (r) {
        r->additive = false;
        r->lit = true;
    }
}

void ParticlePresets::trail(ParticleEmitter& e, ParticleRenderer* r) {
    e.looping = true;
    e.duration = 5.0f;
    e.simulationSpace = Space::World;
    e.rateOverTime = 0.0f;
    e.rateOverDistance = 2.0f;  // one puff every half metre
    e.startLifetime = {2.0f, 2.5f};
    // With no speed and no drift, each puff stays where it was born.
    e.startSpeed = {0.0f, 0.0f};
    e.startSize = {0.5f, 0.6f};
    e.startColor = {1.0f, 1.0f, 1.0f, 0.6f};
    e.startColorAlt = e.startColor;
    e.shape = Shape::Point;
    e.sizeOverLifetime = {{0.0f, 0.6f}, {0.2f, 1.0f}, {1.0f, 1.8f}};
    e.colorOverLifetime = {{0.0f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    // At 120 m/s, 240 puffs a second living up to 2.5 s can just fill this limit; well above that
    // speed, births are dropped and the trail gets gaps.
    e.maxParticles = 600;
    if (r) {
        r->additive = false;
        r->lit = true;
    }
}

ParticleEmitter* ParticlePresets::add(GameObject* object, Kind kind) {
    if (!object) return nullptr;
    auto* renderer = object->addComponent<ParticleRenderer>();
    auto* e = object->addComponent<ParticleEmitter>();
    switch (kind) {
        case Kind::Smoke:
            smoke(*e, renderer);
            break;
        case Kind::Fire:
            fire(*e, renderer);
            break;
        case Kind::Splash:
            splash(*e, renderer);
            break;
        case Kind::Trail:
            trail(*e, renderer);
            break;
    }
    // The preset changed looping and timing after the emitter woke; start it afresh.
    e->stop(true);
    // play returns early while emission is running, so it relies on the stop before it.
    e->play();
    return e;
}
