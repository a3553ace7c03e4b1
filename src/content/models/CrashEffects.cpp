/*
 * Builds the two crash effects as object trees and registers each builder under its template name.
 * Both builders follow the same path: an empty root, particle children filled in from presets, a
 * sound on the root, then a timed destroy of that root. The water effect also carries a foam ring
 * widened by its own animation clip. Nothing outside has to start or stop the parts, so whoever
 * creates an effect only has to place it.
 */
#include "content/models/CrashEffects.h"

#include "content/sounds/Sounds.h"
#include "content/toolkit/MeshBuilder.h"
#include "content/toolkit/MeshOps.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/ParticlePresets.h"
#include "platform/render/MeshRenderer.h"

namespace {

// The crash heard where it happens, from the chase camera's distance and well beyond.
void addSound(GameObject* root, const char* clip) {
    // The source starts by itself on awake, so no caller has to trigger it. It sits on the
    // effect's root and ends with it, which means the root's lifetime must be longer than the
    // clip.
    auto* source = root->addComponent<AudioSource>();
    source->setClip(Sounds::get(clip));
    source->setSpatial(true);
    source->setDistances(25.0f, 3000.0f);
    source->setPlayOnAwake(true);
}

GameObject* waterCrash() {
    GameObject* root = GameObject::create("WaterCrashEffect");
    GameObject* spray = GameObject::create("Spray", root->transform());
    ParticlePresets::add(spray, ParticlePresets::Kind::Splash);
    GameObject* mist = GameObject::create("Mist", root->transform());
    mist->transform()->setLocalPosition({0, 1.0f, 0});
    ParticlePresets::add(mist, ParticlePresets::Kind::Smoke);
    // A ring of foam on the water that spreads out.
    Mesh ring = MeshBuilder::ring(0.8f, 1.0f, 0.05f, 40);
    MeshOps::finish(ring);
    auto foam = Material::makeUnlit({1.0f, 1.0f, 1.0f, 0.7f});
    foam->transparent = true;
    GameObject* f = GameObject::create("Foam", root->transform());
    f->transform()->setLocalPosition({0, 0.05f, 0});
    // The mesh is moved into shared ownership here, so `ring` must not be used after this line.
    f->addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(ring)), foam)->castShadows = false;
    auto* anim = f->addComponent<Animation>();
    auto clip = std::make_shared<AnimationClip>("spread");
    // Only x and z grow, from 2 to 14 over four seconds, so the ring becomes seven times as wide
    // while its thickness stays the same. The clip has to fit within kWaterSeconds: with 6 s, the
    // ring rests at full size for the last two.
    clip->addCurve("", AnimationClip::Property::LocalScale,
                   {{0.0f, glm::vec3(2.0f, 1, 2.0f)}, {4.0f, glm::vec3(14.0f, 1, 14.0f)}});
    anim->clip = clip;
    anim->playAutomatically = true;
    addSound(root, "splash");
    GameObject::destroy(root, CrashEffects::kWaterSeconds);
    return root;
}

GameObject* groundCrash() {
    GameObject* root = GameObject::create("CrashEffect");
    GameObject* fire = GameObject::create("Fire", root->transform());
    ParticlePresets::add(fire, ParticlePresets::Kind::Fire);
    GameObject* smoke = GameObject::create("Smoke", root->transform());
    smoke->transform()->setLocalPosition({0, 2.0f, 0});
    ParticlePresets::add(smoke, ParticlePresets::Kind::Smoke);
    addSound(root, "crash");
    GameObject::destroy(root, CrashEffects::kGroundSeconds);
    return root;
}

}  // namespace

void CrashEffects::define() {
    Templates::define(kWater, waterCrash);
    Templates::define(kGround, groundCrash);
}
