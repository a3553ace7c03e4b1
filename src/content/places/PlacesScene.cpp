/*
 * Gives job positions and homes their behaviour by adding scripts to objects that an earlier scene
 * builder has already made. Each place in the world data is matched to its object by tag and name;
 * one without an object is logged and skipped. addToScene wraps the scene's present builder so
 * that build runs straight after it, and the homes share one set of materials and one animation.
 */
#include "content/places/PlacesScene.h"

#include "content/places/RadarTemplates.h"
#include "content/world/WorldData.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "session/HomePositionScript.h"
#include "session/JobPositionScript.h"

namespace {

// A home's two looks, shared by every home: cool blue while for sale, warm gold and green once owned,
// the lamp lit brightly, so the two read apart from far off and at a glance.
struct HomeLooks {
    std::shared_ptr<Material> icon, ownedIcon, light, ownedLight, stand, ownedStand;
};
// Made on the first call and kept for the whole run. The homes hold the same materials, so
// changing one in place changes it on every home.
const HomeLooks& homeLooks() {
    static const HomeLooks looks = [] {
        auto lit = [](glm::vec4 colour, float glow) {
            auto m = Material::makeLit(colour);
            // Emission is the colour without its alpha, times the glow: ownedLight gives (1.2,
            // 1.08, 0.54), while the stands, at 0, give off nothing.
            m->emission = glm::vec3(colour) * glow;
            return m;
        };
        HomeLooks l;
        l.icon = lit({0.25f, 0.65f, 1.0f, 1.0f}, 0.35f);
        l.ownedIcon = lit({1.0f, 0.78f, 0.2f, 1.0f}, 0.5f);
        l.light = lit({0.85f, 0.9f, 1.0f, 1.0f}, 0.2f);
        l.ownedLight = lit({1.0f, 0.9f, 0.45f, 1.0f}, 1.2f);
        l.stand = lit({0.2f, 0.45f, 0.8f, 1.0f}, 0.0f);
        l.ownedStand = lit({0.2f, 0.72f, 0.3f, 1.0f}, 0.0f);
        return l;
    }();
    return looks;
}

// The house icon turns once every 8 s above its stand.
std::shared_ptr<AnimatorController> iconTurn() {
    static const auto controller =
        AnimatorController::single(AnimationClip::spin("homeIconTurn", "Icon", 1, 8.0f));
    return controller;
}

// The world's object of a place by its tag and name (the big map's icons bear the homes' names too).
GameObject* placeObject(const std::string& tag, const std::string& name) {
    // The first match wins, so of two objects with the same tag and name only one gets a script.
    for (GameObject* o : GameObject::findGameObjectsWithTag(tag))
        if (o->name() == name) return o;
    return nullptr;
}

// Looks at direct children only and gives null if none has the name; homePosition stores the
// result unchecked.
MeshRenderer* part(GameObject* home, const char* name) {
    for (Transform* child : home->transform()->children())
        if (child->gameObject()->name() == name) return child->gameObject()->getComponent<MeshRenderer>();
    return nullptr;
}

void jobPosition(const JobPlace& place) {
    GameObject* o = placeObject(JobPositionScript::kActiveTag, place.place.name);
    if (!o) {
        Log::warn("no job position object \"{}\" in the scene", place.place.name);
        return;
    }
    auto* script = o->addComponent<JobPositionScript>();
    for (const JobOffer& offer : place.offers)
        script->jobs.push_back({offer.title, offer.price, offer.destination});
}

void homePosition(const HomePlace& place) {
    // The object must still bear the for-sale tag at this point; under another tag it is not found
    // and stays without a script.
    GameObject* o = placeObject(HomePositionScript::kForSaleTag, place.place.name);
    if (!o) {
        Log::warn("no home object \"{}\" in the scene", place.place.name);
        return;
    }
    o->addComponent<Animator>(iconTurn());
    auto* script = o->addComponent<HomePositionScript>();
    script->price = place.price;
    const HomeLooks& l = homeLooks();
    script->homeMaterial = l.icon;
    script->ownedHomeMaterial = l.ownedIcon;
    script->lightMaterial = l.light;
    script->ownedLightMaterial = l.ownedLight;
    script->standMaterial = l.stand;
    script->ownedStandMaterial = l.ownedStand;
    script->stand = part(o, "Stand");
    script->light = part(o, "Light");
    script->icon = part(o, "Icon");
}

}  // namespace

void PlacesScene::build(const WorldData& world) {
    for (const JobPlace& job : world.jobs) jobPosition(job);
    for (const HomePlace& home : world.homes) homePosition(home);
}

void PlacesScene::addToScene(const std::string& sceneName, const WorldData* world) {
    const Scenes::Builder* existing = Scenes::builder(sceneName);
    // Copied by value, because the define below replaces the builder that `existing` points to. A
    // scene without a builder gets an empty one.
    Scenes::Builder before = existing ? *existing : Scenes::Builder([] {});
    RadarTemplates::define();
    // The earlier builder must run first, since build looks up the objects it makes. Calling
    // addToScene twice for a scene nests the builders and would add the scripts twice.
    Scenes::define(sceneName, [before, world] {
        before();
        if (world) build(*world);
    });
}
