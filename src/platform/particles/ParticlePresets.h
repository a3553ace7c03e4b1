#pragma once
// Ready-made looks for the emitter: chimney and crash smoke, fire, a splash on water and a trail left
// along the object's path (wing tips, smoke trails). Each sets the emitter's fields (tuned for sizes
// in metres) and, when given, the matching renderer settings; callers may adjust them afterwards.
class GameObject;
class ParticleEmitter;
class ParticleRenderer;

class ParticlePresets {
  public:
    enum class Kind { Smoke, Fire, Splash, Trail };

    static void smoke(ParticleEmitter& e, ParticleRenderer* r = nullptr);
    static void fire(ParticleEmitter& e, ParticleRenderer* r = nullptr);
    // One burst of spray thrown upwards; does not loop.
    static void splash(ParticleEmitter& e, ParticleRenderer* r = nullptr);
    // Emits by distance travelled, in world space, so the particles stay behind on the path.
    static void trail(ParticleEmitter& e, ParticleRenderer* r = nullptr);

    // Adds an emitter and its renderer to `object` and applies the preset.
    static ParticleEmitter* add(GameObject* object, Kind kind);
};
