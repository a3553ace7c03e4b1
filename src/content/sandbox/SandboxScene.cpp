/*
 * Registers the sandbox scene and assembles it: light, sea and islands, fire and spray, the
 * circling aircraft, a chase camera and a separate UI camera. Objects are built first and then
 * handed by pointer to a SandboxDirector, which sets the hour, places the titles and times the
 * splashes from its start onwards. Two complementary layer masks split the picture, so the world
 * and the overlay are each drawn by one camera. The aircraft has to exist before the chase camera
 * that targets it.
 */
#include "content/sandbox/SandboxScene.h"

#include "content/sandbox/AircraftModel.h"
#include "content/sandbox/ChaseCamera.h"
#include "content/sandbox/CircuitFlight.h"
#include "content/sandbox/Island.h"
#include "content/sandbox/SandboxDirector.h"
#include "content/sounds/Sounds.h"
#include "content/toolkit/MeshBuilder.h"
#include "content/toolkit/MeshOps.h"
#include "content/toolkit/Textures.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Scenes.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/ParticlePresets.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/WaterSurface.h"

namespace {

// The turn's centre and size; the start angle puts the aircraft heading along +z two seconds in,
// towards the island and the low afternoon sun.
constexpr float kTurnRadius = 120.0f;    // metres
// With the radius this gives 30 / 120 = 0.25 radians a second, about 14.3° a second and 25 seconds
// a lap.
constexpr float kAirspeed = 30.0f;       // metres per second
constexpr float kAltitude = 38.0f;       // metres
constexpr float kHeadingNorthAt = 2.0f;  // seconds

// The mesh is already in world coordinates, so the object stays at the origin; moving it would
// part the visible ground from what Island::height reports.
GameObject* terrain(const std::string& name, const Island& island, int cells) {
    GameObject* o = GameObject::create(name);
    auto mesh = std::make_shared<Mesh>(island.mesh(cells));
    auto* r = o->addComponent<MeshRenderer>(mesh, Material::makeLit());
    r->castShadows = false;
    return o;
}

// The layer decides which camera draws the object, so overlay parts should be made here; on
// another layer they would show up in the main view instead.
GameObject* uiObject(const std::string& name, int uiLayer) {
    GameObject* o = GameObject::create(name);
    o->setLayer(uiLayer);
    return o;
}

// Leaves the text at its default position, since SandboxDirector::layout places it. Line alignment
// follows the anchor: centred for LowerCenter, left for the others.
TextMesh* uiText(const std::string& name, int uiLayer, const std::string& text, float size,
                 TextAnchor anchor) {
    auto* t = uiObject(name, uiLayer)->addComponent<TextMesh>();
    t->text = text;
    t->characterSize = size;
    t->anchor = anchor;
    t->alignment = anchor == TextAnchor::LowerCenter ? TextAlignment::Center : TextAlignment::Left;
    t->color = {1.0f, 0.98f, 0.94f, 1.0f};
    return t;
}

// Returns the transform because the director moves and scales the panel to fit its text.
Transform* uiPanel(const std::string& name, int uiLayer) {
    GameObject* o = uiObject(name, uiLayer);
    auto material = Material::makeUnlit({0.04f, 0.06f, 0.10f, 0.42f});
    material->transparent = true;
    // One unit wide and high, so the scale that layout sets is the panel's size in UI units.
    Mesh quad = MeshBuilder::box({1.0f, 1.0f, 0.001f});
    MeshOps::finish(quad);
    o->addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(quad)), material);
    return o->transform();
}

}  // namespace

void SandboxScene::define() {
    // The check lets define be called again without registering the scene twice.
    if (!Scenes::exists(kName)) Scenes::define(kName, &SandboxScene::build);
}

void SandboxScene::build() {
    const int uiLayer = Layers::id("UI");
    // The shift needs a layer id from 0 to 31.
    const unsigned uiBit = 1u << uiLayer;

    // Sun (its pose and colour follow the hour) with a flare.
    GameObject* sunObject = GameObject::create("Sun");
    // Colour, intensity and rotation are left out here because DaySky::apply overwrites them
    // whenever the hour is set.
    auto* sun = sunObject->addComponent<Light>();
    sun->flare = LensFlare::makeDefault();
    sun->flare->texture = Textures::flareGlow(128);
    sun->flare->brightness = 0.8f;
    sun->shadows = Light::Shadows::Soft;

    // Sea, the island, an islet and a rock near the turn.
    GameObject* sea = GameObject::create("Sea");
    sea->addComponent<WaterSurface>();
    Island island;
    island.centre = {260.0f, 780.0f};
    island.radii = {430.0f, 300.0f};
    island.peak = 150.0f;
    // The grid spans 1.35 times the radii each way, so 110 cells over 1161 m make cells of about
    // 10.6 m. The islet's 40 come to 6.4 m and the rock's 16 to 1.7 m.
    terrain("Island", island, 110);
    Island islet;
    islet.centre = {-430.0f, 430.0f};
    islet.radii = {95.0f, 70.0f};
    islet.peak = 32.0f;
    // A seed of its own gives the islet different shore and ridge noise from the island's.
    islet.seed = 3;
    terrain("Islet", islet, 40);
    Island rock;
    rock.centre = {-150.0f, 95.0f};
    rock.radii = {10.0f, 8.0f};
    rock.peak = 7.0f;
    rock.seed = 5;
    terrain("Rock", rock, 16);

    // A signal fire on the island's near beach, and its smoke drifting off.
    const glm::vec2 beach = island.centre + glm::vec2(-40.0f, -island.radii.y * 0.86f);
    // beach.y is a world z. The 0.5 floor keeps the fire at least 1.5 m above sea level even where
    // the noise pulls the shore inland of this point.
    const glm::vec3 firePoint(beach.x, std::max(island.height(beach.x, beach.y), 0.5f) + 1.0f, beach.y);
    GameObject* fire = GameObject::create("SignalFire");
    fire->transform()->setPosition(firePoint);
    ParticleEmitter* flames = ParticlePresets::add(fire, ParticlePresets::Kind::Fire);
    flames->startSize = {4.0f, 6.0f};
    flames->velocityOverLifetime = {0.0f, 7.0f, 0.0f};
    flames->shapeRadius = 1.5f;
    GameObject* smoke = GameObject::create("SignalSmoke");
    smoke->transform()->setPosition(firePoint + glm::vec3(0.0f, 4.0f, 0.0f));
    ParticleEmitter* puffs = ParticlePresets::add(smoke, ParticlePresets::Kind::Smoke);
    puffs->startSize = {10.0f, 15.0f};
    puffs->velocityOverLifetime = {3.0f, 6.0f, 0.0f};
    puffs->startLifetime = {7.0f, 9.0f};
    // Eight puffs a second living up to 9 seconds make about 72 at once, within the cap of 120. A
    // longer life also needs a longer warm-up in SandboxDirector::start.
    puffs->rateOverTime = 8.0f;
    puffs->maxParticles = 120;

    GameObject* spray = GameObject::create("RockSpray");
    // In units of the rock's radii this offset is (0.6, -0.875), a length of 1.06, so the spray
    // rises just outside the nominal shoreline.
    spray->transform()->setPosition({rock.centre.x + 6.0f, 0.2f, rock.centre.y - 7.0f});
    ParticleEmitter* splash = ParticlePresets::add(spray, ParticlePresets::Kind::Splash);
    splash->startSize = {0.8f, 1.6f};
    splash->startSpeed = {5.0f, 10.0f};

    // The aircraft on its circuit, with its engine's sound.
    GameObject* aircraft = AircraftModel::build("Aircraft");
    auto* flight = aircraft->addComponent<CircuitFlight>();
    flight->centre = {0.0f, kAltitude, 0.0f};
    flight->radius = kTurnRadius;
    flight->speed = kAirspeed;
    // Winds the start back by two seconds of turning, 28.6°, to about -118.6°. The angle then
    // reaches -90° at two seconds, where CircuitFlight's heading of angle + 90° is 0, along +z.
    flight->angle = -90.0f - glm::degrees(kAirspeed / kTurnRadius) * kHeadingNorthAt;
    auto* engine = aircraft->addComponent<AudioSource>();
    engine->setClip(Sounds::get("engine_prop"));
    engine->setLoop(true);
    engine->setVolume(0.7f);
    engine->setPlayOnAwake(true);

    // The chase camera sees everything but the UI; it hears for the player.
    GameObject* cameraObject = GameObject::create("Main Camera");
    cameraObject->setTag("MainCamera");
    auto* camera = cameraObject->addComponent<Camera>();
    camera->fieldOfView = 55.0f;
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 4000.0f;
    camera->cullingMask = ~uiBit;
    cameraObject->addComponent<AudioListener>();
    auto* wind = cameraObject->addComponent<AudioSource>();
    wind->setClip(Sounds::get("wind"));
    wind->setLoop(true);
    wind->setVolume(0.25f);
    wind->setPlayOnAwake(true);
    // Added after the aircraft's CircuitFlight so that the camera follows the pose of the same
    // frame.
    cameraObject->addComponent<ChaseCamera>()->target = aircraft->transform();

    // The UI camera looks along +z at the plane z = 0 where the titles lie.
    GameObject* uiCameraObject = uiObject("UICamera", uiLayer);
    uiCameraObject->transform()->setPosition({0.0f, 0.0f, -10.0f});
    auto* uiCamera = uiCameraObject->addComponent<Camera>();
    uiCamera->orthographic = true;
    // Half the visible height: layout sees 10 units from top to bottom at any aspect, and the text
    // sizes below are in those units.
    uiCamera->orthographicSize = 5.0f;
    uiCamera->nearClipPlane = 0.1f;
    // From z = -10 the view reaches z = 10, which takes in the text at 0 and the panels at 0.5.
    uiCamera->farClipPlane = 20.0f;
    // Clearing depth alone keeps the main camera's picture under the titles.
    uiCamera->clearFlags = Camera::ClearFlags::Depth;
    uiCamera->depth = 10.0f;
    uiCamera->cullingMask = uiBit;

    auto* director = GameObject::create("Sandbox")->addComponent<SandboxDirector>();
    // These pointers must be set before the director's start runs, as it lights the scene, lays
    // out the titles and warms up the smoke through them.
    director->sun = sun;
    director->mainCamera = camera;
    director->uiCamera = uiCamera;
    director->titlePanel = uiPanel("TitlePanel", uiLayer);
    director->hintPanel = uiPanel("HintPanel", uiLayer);
    director->title = uiText("Title", uiLayer, "AEROLARK", 1.0f, TextAnchor::UpperLeft);
    // Placeholder text; the director's first setHour replaces it with the clock line.
    director->subtitle = uiText("Subtitle", uiLayer, "Sandbox", 0.42f, TextAnchor::UpperLeft);
    director->hint =
        uiText("Hint", uiLayer, "1-5  time of day     T  let the day run     F3  overlay     F11  fullscreen",
               0.26f, TextAnchor::LowerCenter);
    director->splash = splash;
    director->smoke = puffs;
}
