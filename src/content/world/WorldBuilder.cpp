#include "content/world/WorldBuilder.h"

#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "content/sounds/Sounds.h"
#include "content/toolkit/MeshBuilder.h"
#include "content/toolkit/MeshOps.h"
#include "content/toolkit/Textures.h"
#include "content/world/ApproachLightsBuilder.h"
#include "content/world/IslandBuilder.h"
#include "content/world/IslandShape.h"
#include "content/world/WorldFile.h"
#include "content/world/WorldSky.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WaterSurface.h"
#include "world/ObjectLoader.h"
#include "world/SunLightScript.h"

namespace {

std::shared_ptr<Mesh> shared(Mesh m) {
    MeshOps::finish(m);
    return std::make_shared<Mesh>(std::move(m));
}

// Agrees with RunwayData::direction: heading 0 keeps +z and heading 90 turns +z to +x.
glm::quat headingRotation(float heading) {
    return glm::quat(glm::radians(glm::vec3(0.0f, heading, 0.0f)));
}

// A place whose runway is unknown would land at the world origin with heading 0, so it must have
// passed the layout check first.
GameObject* marker(const WorldData& w, const RunwayPlace& p, GameObject* parent) {
    GameObject* o = GameObject::create(p.name, parent->transform());
    o->setTag("StartPosition");
    o->transform()->setPositionAndRotation(w.position(p), headingRotation(w.heading(p)));
    o->setActive(false);
    return o;
}

// A detection volume that never counts as ground.
void detector(GameObject* o, float size) {
    // Raised by half its size so that the box stands on the object's origin: a size of 40 covers
    // local y from 0 to 40.
    o->addComponent<BoxCollider>(glm::vec3(size), glm::vec3(0, size * 0.5f, 0))->setIsTrigger(true);
    o->setLayer("PlayerDetector");
    // Reaches the children that exist by now, so callers create their parts before calling
    // detector.
    o->setLayerRecursively(o->layer());
}

void jobPosition(const WorldData& w, const JobPlace& job, GameObject* parent) {
    GameObject* o = GameObject::create(job.place.name, parent->transform());
    o->setTag("JobRadarMarker");
    o->transform()->setPositionAndRotation(w.position(job.place), headingRotation(w.heading(job.place)));
    // A glowing ring on the runway and a faint column of light, seen from far away.
    static const auto ring = shared(MeshBuilder::ring(14.0f, 16.0f, 0.3f, 40));
    static const auto column = shared(MeshBuilder::cylinder(15.0f, 40.0f, 24));
    auto ringMaterial = Material::makeUnlit({1.0f, 0.75f, 0.1f, 1.0f});
    ringMaterial->emission = {0.5f, 0.35f, 0.05f};
    auto columnMaterial = Material::makeUnlit({1.0f, 0.8f, 0.2f, 0.18f});
    columnMaterial->transparent = true;
    columnMaterial->additive = true;
    columnMaterial->doubleSided = true;
    GameObject* r = GameObject::create("Ring", o->transform());
    r->transform()->setLocalPosition({0, 0.2f, 0});
    auto* ringRenderer = r->addComponent<MeshRenderer>(ring, ringMaterial);
    ringRenderer->castShadows = false;
    // Fewer segments from afar, where they still keep within a fraction of a pixel of the round ring.
    static const auto coarseRing = shared(MeshBuilder::ring(14.0f, 16.0f, 0.3f, 16));
    static const auto farRing = shared(MeshBuilder::ring(14.0f, 16.0f, 0.3f, 10));
    ringRenderer->lods = {{coarseRing, 600.0f}, {farRing, 2000.0f}};
    GameObject* c = GameObject::create("Beam", o->transform());
    c->transform()->setLocalPosition({0, 20.0f, 0});
    c->addComponent<MeshRenderer>(column, columnMaterial)->castShadows = false;
    detector(o, WorldBuilder::kJobTriggerSize);
}

void homePosition(const WorldData& w, const HomePlace& home, const IslandShape& shape, GameObject* parent) {
    GameObject* o = GameObject::create(home.place.name, parent->transform());
    o->setTag("HomeRadarMarker");
    glm::vec3 p = w.position(home.place);
    // A home may stand beside its runway, where the surface height from position() does not apply,
    // so the ground is asked instead. With a 30 m wide runway at elevation 3, a home 100 m to the
    // side is still on the flat pad (15 + 130 m) and gets 3 - 0.1 = 2.9. The 0.5 floor keeps a
    // home placed over the sea bed above the water.
    p.y = std::max(shape.height(p.x, p.z), 0.5f);
    o->transform()->setPositionAndRotation(p, headingRotation(w.heading(home.place)));
    // The three parts the home's script recolours when it is bought: a stand, a lamp and a house icon.
    static const auto standMesh = shared(MeshBuilder::cylinder(12.0f, 0.6f, 32));
    static const auto lightMesh = shared(MeshBuilder::cylinder(0.4f, 14.0f, 8));
    Mesh house = MeshBuilder::box({6.0f, 4.0f, 6.0f});
    MeshOps::append(
        house, MeshBuilder::cone(4.6f, 3.0f, 4),
        glm::rotate(glm::translate(glm::mat4(1.0f), {0, 3.5f, 0}), glm::radians(45.0f), {0, 1, 0}));
    static const auto iconMesh = shared(house);
    struct Part {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        glm::vec3 at;
        glm::vec4 colour;
    };
    for (const Part& part : {Part{"Stand", standMesh, {0, 0.3f, 0}, {0.2f, 0.55f, 0.9f, 1}},
                             Part{"Light", lightMesh, {8.0f, 7.0f, 0}, {0.9f, 0.9f, 0.9f, 1}},
                             Part{"Icon", iconMesh, {0, 10.0f, 0}, {0.25f, 0.65f, 1.0f, 1}}}) {
        GameObject* c = GameObject::create(part.name, o->transform());
        c->transform()->setLocalPosition(part.at);
        // One material per part and home, so recolouring one home leaves the others alone although
        // they share the meshes.
        auto material = Material::makeLit(part.colour);
        // The name becomes a std::string because comparing two char pointers would compare
        // addresses. The lamp and the icon glow at 0.35 of their colour, so the icon's red of 0.25
        // gives 0.0875.
        if (std::string(part.name) != "Stand") material->emission = glm::vec3(part.colour) * 0.35f;
        c->addComponent<MeshRenderer>(part.mesh, material);
    }
    detector(o, WorldBuilder::kHomeTriggerSize);
}

}  // namespace

void WorldBuilder::defineIslands(const WorldData& world) {
    for (const auto& island : world.islands) {
        const WorldData* w = &world;
        const IslandData* is = &island;
        // Prepared off the frame when streamed in the background; put together on the main thread.
        Templates::defineStaged(
            "Islands/" + island.name,
            [w, is]() -> std::shared_ptr<const void> { return IslandBuilder::prepare(*w, *is); },
            [](const void* parts) {
                return IslandBuilder::assemble(*static_cast<const IslandParts*>(parts));
            });
    }
}

void WorldBuilder::buildScene(const WorldData& w) {
    // Light and sky. The sun's script turns and dims it by the hour of the level; its own object plays
    // the wind. The scene's first look is the default hour until the script's first run.
    GameObject* sunObject = GameObject::create("Sun");
    auto* sun = sunObject->addComponent<Light>();
    sun->shadows = Light::Shadows::Soft;
    WorldSky::apply(kDefaultHour, sun);
    sun->intensity = WorldSky::kSunMaxIntensity;  // the script takes the full day's intensity from it
    sun->flare = LensFlare::makeDefault();
    sun->flare->texture = Textures::flareGlow(128);
    sun->flare->brightness = 0.8f;
    auto* windSound = sunObject->addComponent<AudioSource>();
    windSound->setClip(Sounds::get("wind"));
    windSound->setLoop(true);
    windSound->setVolume(0.0f);
    windSound->setPlayOnAwake(true);
    auto* sunScript = sunObject->addComponent<SunLightScript>();
    sunScript->sun = sun;
    sunScript->skyBoxeMaterials = WorldSky::skyMaterials();
    sunScript->nightAmbient = WorldSky::kNightAmbient;
    sunScript->dayAmbient = WorldSky::kDayAmbient;

    // The chase camera, behind the default start; the aircraft's camera switcher takes it over.
    GameObject* cameraObject = GameObject::create("Main Camera");
    cameraObject->setTag("MainCamera");
    auto* camera = cameraObject->addComponent<Camera>();
    camera->farClipPlane = 5000.0f;
    camera->nearClipPlane = 0.5f;
    cameraObject->addComponent<AudioListener>();
    {
        const glm::vec3 start = w.position(w.defaultStart);
        const glm::quat q = headingRotation(w.heading(w.defaultStart));
        cameraObject->transform()->setPosition(start + q * glm::vec3(0, 6.0f, -14.0f));
        cameraObject->transform()->lookAt(start + glm::vec3(0, 2.0f, 0));
    }

    // The sea: a trigger from sea level down, and the water surface on top of it.
    GameObject* sea = GameObject::create("WaterCollider");
    const float side = 4.0f * WorldFile::kHalfWorld;
    sea->addComponent<BoxCollider>(glm::vec3(side, w.seaTriggerDepth, side),
                                   glm::vec3(0, -w.seaTriggerDepth * 0.5f, 0))
        ->setIsTrigger(true);
    auto* water = sea->addComponent<WaterSurface>();
    water->waterColor = glm::vec4(w.waterColor, 1.0f);
    water->size = 8.0f * WorldFile::kHalfWorld;  // past the far clip from anywhere over the map

    // One loader per island; the island's places are the loader's children, so streaming measures from
    // them (and keeps them while the island itself comes and goes). The loader streams the island in by
    // distance; the first check, as the scene starts, creates those near the start.
    for (const auto& island : w.islands) {
        GameObject* loader = GameObject::create(island.name + " Loader");
        auto* streaming = loader->addComponent<ObjectLoader>();
        streaming->prefabName = island.name;
        streaming->objectRadius = island.radius;
        streaming->distanceFromCenter = glm::vec3(island.centre.x, 0.0f, island.centre.y);
        std::vector<RunwayData> runways;
        for (const auto& r : w.runways)
            if (r.island == island.name) runways.push_back(r);
        const IslandShape shape(island, runways);
        auto onIsland = [&](const RunwayPlace& p) {
            const RunwayData* r = w.runway(p.runway);
            return r && r->island == island.name;
        };
        for (const auto& job : w.jobs)
            if (onIsland(job.place)) jobPosition(w, job, loader);
        for (const auto& home : w.homes)
            if (onIsland(home.place)) homePosition(w, home, shape, loader);
    }

    // Every runway end's approach lights, seen from far out whether or not its island is loaded.
    ApproachLightsBuilder::build(w);

    // Start markers, all inactive: the scene set-up switches on the one the mode needs.
    GameObject* freeAndTry = GameObject::create("FreeAndTryModeLoader");
    marker(w, w.defaultStart, freeAndTry);
    for (const auto& t : w.tryStarts) marker(w, t, freeAndTry);
}
