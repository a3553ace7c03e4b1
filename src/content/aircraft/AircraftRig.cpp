#include "content/aircraft/AircraftRig.h"

#include <algorithm>
#include <string>

#include "content/aircraft/AircraftData.h"
#include "content/models/AircraftModels.h"
#include "content/sounds/Sounds.h"
#include "flight/ActivateAB.h"
#include "flight/ActivateTrails.h"
#include "flight/AnimateGear.h"
#include "flight/ChangeCameras.h"
#include "flight/EngineSoundScript.h"
#include "flight/LandingCoachScript.h"
#include "flight/PilotFeedbackScript.h"
#include "flight/PlaneAileron.h"
#include "flight/PlaneCabinJoystick.h"
#include "flight/PlaneFlaps.h"
#include "flight/PlanePropellerScript.h"
#include "flight/PlaneRudder.h"
#include "flight/PlayerScript.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/ParticlePresets.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleRenderer.h"

namespace {

template <typename C>
C* onPart(Transform* model, const std::string& name) {
    Transform* t = model ? model->find(name) : nullptr;
    return t ? t->gameObject()->addComponent<C>() : nullptr;
}

// A thin white streak left behind a wing tip; it starts stopped and ActivateTrails runs it.
ParticleEmitter* wingTip(GameObject* root, const char* name, glm::vec3 at) {
    GameObject* o = GameObject::create(name, root->transform());
    o->transform()->setLocalPosition(at);
    ParticleEmitter* e = ParticlePresets::add(o, ParticlePresets::Kind::Trail);
    e->playOnAwake = false;
    e->rateOverDistance = 5.0f;  // a puff every fifth of a metre: a continuous streak at flying speed
    e->startLifetime = {1.4f, 1.8f};
    e->startSize = {0.45f, 0.55f};
    e->startColor = e->startColorAlt = {1.0f, 1.0f, 1.0f, 0.65f};
    e->maxParticles = 1200;
    if (auto* r = o->getComponent<ParticleRenderer>()) r->lit = false;
    return e;
}

// Bigger propellers turn slower and deeper; four jets sound lower than two.
void addEngineSound(GameObject* root, const AircraftData& d) {
    const bool jet = d.style.engines == AircraftStyle::Engines::WingJets ||
                     d.style.engines == AircraftStyle::Engines::TopJets;
    GameObject* o = GameObject::create("EngineSound", root->transform());
    auto* source = o->addComponent<AudioSource>();
    source->setClip(Sounds::get(jet ? "engine_jet" : "engine_prop"));
    source->setLoop(true);
    source->setPlayOnAwake(true);
    source->setSpatial(true);
    const float size = std::max(d.fuselage.size.z, d.parts.empty() ? 0.0f : d.parts[0].size.x);
    source->setDistances(std::max(12.0f, size * 1.3f), 1500.0f);
    auto* engine = o->addComponent<EngineSoundScript>();
    const float note = jet ? (d.style.engineCount > 2 ? 0.85f : 1.0f)
                           : std::clamp(1.15f - 0.25f * (d.style.propellerRadius - 1.0f), 0.75f, 1.15f);
    engine->idlePitch *= note;
    engine->fullPitch *= note;
    // Turbines answer the throttle more slowly than pistons.
    engine->spoolSeconds = jet ? 1.8f : 0.7f;
}

}  // namespace

void AircraftRig::attach(GameObject* root, const AircraftData& d) {
    Transform* model = root->transform()->find(AircraftModels::kModel);

    // Control surfaces and the stick.
    if (auto* left = onPart<PlaneAileron>(model, "AileronLeft")) left->part = PlaneAileron::Part::LEFT;
    if (auto* right = onPart<PlaneAileron>(model, "AileronRight")) right->part = PlaneAileron::Part::RIGHT;
    onPart<PlaneFlaps>(model, "FlapLeft");
    onPart<PlaneFlaps>(model, "FlapRight");
    if (auto* elevator = onPart<PlaneAileron>(model, "Elevator")) elevator->part = PlaneAileron::Part::CENTER;
    for (const char* rudder : {"Rudder", "RudderLeft", "RudderRight"}) onPart<PlaneRudder>(model, rudder);
    onPart<PlaneCabinJoystick>(model, "CabinJoystick");
    if (model)
        for (Transform* child : model->children())
            if (child->gameObject()->name().rfind("Propeller", 0) == 0)
                child->gameObject()->addComponent<PlanePropellerScript>();
    onPart<AnimateGear>(model, "LandingGear");

    // The afterburner's flame and roar; below its throttle the jet's normal whine.
    if (Transform* ab = model ? model->find("Afterburner") : nullptr) {
        auto* source = ab->gameObject()->addComponent<AudioSource>();
        source->setClip(Sounds::get("engine_jet"));
        source->setLoop(true);
        source->setPlayOnAwake(true);
        source->setSpatial(true);
        source->setDistances(8.0f, 800.0f);
        auto* burner = ab->gameObject()->addComponent<ActivateAB>();
        burner->afterburnersMinForwardValue = d.afterburnerMinForward;  // the throttle the file gives
        burner->audioNormal = Sounds::get("engine_jet");
        burner->audioAB = Sounds::get("afterburner");
    }

    // The engines of every other aircraft: one looped source at the aircraft's middle, loud enough at
    // the chase camera's distance, its note set by the kind and size of the engines.
    if (d.style.engines != AircraftStyle::Engines::FighterJets) addEngineSound(root, d);

    // Wing-tip trails at the wing box's tips, a little behind its middle.
    if (!d.parts.empty()) {
        const AircraftBox& wing = d.parts[0];
        const float halfSpan = wing.size.x * 0.5f;
        const glm::vec3 tip(halfSpan, wing.center.y, wing.center.z - wing.size.z * 0.3f);
        auto* trails = root->addComponent<ActivateTrails>();
        trails->emitters.emplace_back(wingTip(root, kTrailLeft, {-tip.x, tip.y, tip.z}));
        trails->emitters.emplace_back(wingTip(root, kTrailRight, tip));
    }

    // The root: a flat source for warnings and ambient sounds, the warnings, the ambient sounds, and the
    // camera switcher last (its creation takes over the scene's chase camera).
    auto* voice = root->addComponent<AudioSource>();
    voice->setSpatial(false);
    auto* feedback = root->addComponent<PilotFeedbackScript>();
    feedback->audioClip = Sounds::get("warning");
    feedback->audioSource = voice;
    auto* coach = root->addComponent<LandingCoachScript>();
    coach->aircraft = d.name;
    coach->referenceSpeed = d.envelope.touchdownSpeed;
    coach->aimPoint = d.aimPoint;
    auto* player = root->addComponent<PlayerScript>();
    player->planeLoopSoundEffects = {Sounds::get("flight_chime"), Sounds::get("flight_gust")};
    player->audioSource = voice;

    auto* cameras = root->addComponent<ChangeCameras>();
    // The chase sits back by about the aircraft's size, so an airliner fits the picture as a light
    // aircraft does (10 m behind and 5 m above at the least).
    const float span = d.parts.empty() ? 0.0f : d.parts[0].size.x;
    const float size = std::max(span, d.fuselage.size.z);
    cameras->distance = std::max(10.0f, size * 1.05f);
    cameras->height = std::max(5.0f, size * 0.3f);
    cameras->cameras.emplace_back(nullptr);  // entry 0: the chase camera, set at creation
    for (const char* name : {AircraftModels::kCockpitCamera, AircraftModels::kBackCamera})
        if (Transform* t = root->transform()->find(name))
            if (auto* c = t->gameObject()->getComponent<Camera>()) cameras->cameras.emplace_back(c);
}
