#pragma once
// A CPU particle system on its object: emission over time, over distance travelled and in bursts;
// per-particle lifetime, speed, size, colour and spin drawn at birth; colour and size over life,
// gravity, drag and a constant drift; simulated in world or local space. It simulates in update by
// the frame's scaled time (so it freezes at time scale 0) and then hands its live particles, in
// world space, to a ParticleRenderer on the same object when there is one.
//
// Draws come from the emitter's own generator, seeded once from the game's Random when the emitter
// is created (or from `randomSeed`), so runs repeat for a seed and emitters do not disturb the game's
// own draws.
#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/particles/ColorGradient.h"
#include "platform/particles/FloatCurve.h"
#include "platform/render/Particle.h"

class ParticleEmitter : public Component {
  public:
    enum class SimulationSpace {
        Local,  // particles move with the object
        World,  // particles stay where they were born (smoke, trails)
    };
    enum class Shape {
        Point,   // from the centre along the shape's +z
        Sphere,  // from inside a ball of `shapeRadius`, outwards in every direction
        Cone,    // from a disc of `shapeRadius`, within `shapeAngle` of the shape's +z
    };
    struct Range {
        float min = 1.0f;
        float max = 1.0f;
    };
    struct Burst {
        float time = 0.0f;  // seconds into each cycle
        int count = 10;
        int cycles = 1;          // how many times it fires per cycle
        float interval = 0.01f;  // seconds between those
    };

    // --- Main ---
    float duration = 5.0f;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    Range startLifetime{5.0f, 5.0f};  // seconds
    Range startSpeed{5.0f, 5.0f};     // metres per second along the emission direction
    Range startSize{1.0f, 1.0f};      // metres
    Range startRotation{0.0f, 0.0f};  // degrees
    glm::vec4 startColor{1.0f};       // RGBA 0..1; each particle picks between this and startColorAlt
    glm::vec4 startColorAlt{1.0f};
    float gravityModifier = 0.0f;  // times 9.81 m/s^2 downwards (world -y)
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    uint32_t randomSeed = 0;  // 0: drawn from Random when the emitter is created

    // --- Emission ---
    float rateOverTime = 10.0f;     // particles per second
    float rateOverDistance = 0.0f;  // particles per metre the object moves (trails)
    std::vector<Burst> bursts;

    // --- Shape ---
    Shape shape = Shape::Cone;
    float shapeAngle = 25.0f;       // degrees, cone half-angle
    float shapeRadius = 1.0f;       // metres
    glm::vec3 shapeRotation{0.0f};  // Euler degrees turning the shape's +z within the object

    // --- Over lifetime ---
    glm::vec3 velocityOverLifetime{0.0f};  // metres per second added, in the simulation space
    float drag = 0.0f;                     // fraction of speed lost per second
    float rotationOverLifetime = 0.0f;     // degrees per second
    ColorGradient colorOverLifetime;
    FloatCurve sizeOverLifetime;

    // --- Control ---
    // Starts (or restarts after a stop or a finished cycle) emission from the cycle's start.
    void play();
    // Stops emitting; live particles finish their lives unless `clear`.
    void stop(bool clear = false);
    void clear();
    // Emits n particles now, whether playing or not.
    void emit(int count);
    // Advances the simulation by `deltaTime` seconds (update does this with the frame's time).
    void simulate(float deltaTime);

    bool isEmitting() const;  // emission running (playing and inside a cycle)
    bool isPlaying() const;   // emitting, or played and particles still alive
    bool isStopped() const { return !isPlaying(); }
    float time() const { return time_; }  // seconds into the current cycle
    int particleCount() const { return int(live_.size()); }
    // The live particles in world space, as the last simulation step left them.
    const std::vector<Particle>& particles() const { return out_; }

  protected:
    void awake() override;
    void update() override;

  private:
    struct Live {
        glm::vec3 position;  // in the simulation space
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        glm::vec4 color;
    };

    float draw(float min, float max);
    float draw(const Range& r) { return draw(r.min, r.max); }
    void seedIfNeeded();
    // Spawns one particle at emitter position `origin` (world space).
    void spawn(const glm::vec3& origin);
    void emitAlongPath(int count, const glm::vec3& from, const glm::vec3& to);
    void publish();

    std::mt19937 rng_;
    bool seeded_ = false;
    bool playing_ = false;
    bool finished_ = false;    // a non-looping cycle ran out
    bool freshStart_ = false;  // no emission step since play
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;
    float distanceCarry_ = 0.0f;
    bool havePosition_ = false;
    glm::vec3 lastPosition_{0.0f};
    std::vector<Live> live_;
    std::vector<Particle> out_;
};
