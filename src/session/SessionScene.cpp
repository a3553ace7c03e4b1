/*
 * Builds the session's part of the game scene in code: the vehicle and radar loaders, the timer,
 * and one object tree per mission and lesson made from the level layouts. Level trees are stored
 * inactive, and the loaders later switch on the one being played. Templates must be defined before
 * the scene is built, because that step sets the checkpoint size which every ring and trigger
 * reads. Checkpoints and finish zones share one cached set of meshes and materials.
 */
#include "session/SessionScene.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/toolkit/MeshBuilder.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MathUtil.h"
#include "platform/Templates.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "progress/TrainingLevels.h"
#include "session/CheckpointBornPositionScript.h"
#include "session/CheckpointScript.h"
#include "session/FinishPositionScript.h"
#include "session/FreeAndTryModeLoader.h"
#include "session/LevelLoader.h"
#include "session/LevelScript.h"
#include "session/PositionAnimationScript.h"
#include "session/RadarLoaderScript.h"
#include "session/SelectedVehicleLoaderScript.h"
#include "session/TimerScript.h"
#include "session/TrainingLevelLoader.h"

namespace {
// Shared by checkpoint() and looks(); this default holds until defineTemplates puts in the
// content's own size.
glm::vec3 gCheckpointSize{40.0f, 40.0f, 6.0f};

// The look of checkpoints and finish zones: a glowing ring to fly through, a marked patch to stop on.
struct Looks {
    std::shared_ptr<Mesh> ring;
    std::vector<MeshRenderer::Lod> ringLods;  // fewer segments from afar
    std::shared_ptr<Material> ringMaterial;
    std::shared_ptr<Mesh> patch;
    std::shared_ptr<Material> patchMaterial;
};
// Builds the meshes and materials on first use and takes a missing ring as the sign that this is
// still to be done. defineTemplates assigns an empty Looks to force a rebuild, without which the
// rings would keep the previous size.
Looks& looks() {
    static Looks l;
    if (!l.ring) {
        const float radius = 0.5f * std::min(gCheckpointSize.x, gCheckpointSize.y);
        l.ring = std::make_shared<Mesh>(MeshBuilder::torus(radius * 0.9f, radius * 0.07f, 40, 8));
        // From 600 m the 36 m ring is under 40 pixels across and its tube 3: 20 segments and 6 sides
        // stray from the round ring by a quarter of a pixel, 12 and 4 from 2000 m as little.
        l.ringLods = {
            {std::make_shared<Mesh>(MeshBuilder::torus(radius * 0.9f, radius * 0.07f, 20, 6)), 600.0f},
            {std::make_shared<Mesh>(MeshBuilder::torus(radius * 0.9f, radius * 0.07f, 12, 4)), 2000.0f}};
        l.ringMaterial = Material::makeUnlit({1.0f, 0.78f, 0.1f, 1.0f});
        l.ringMaterial->emission = {0.6f, 0.45f, 0.05f};
        // A unit cube, stretched by each finish zone's own mark, so one mesh serves all sizes.
        l.patch = std::make_shared<Mesh>(MeshBuilder::box({1.0f, 1.0f, 1.0f}));
        l.patchMaterial = Material::makeUnlit({0.1f, 0.9f, 0.3f, 0.35f});
        l.patchMaterial->transparent = true;
    }
    return l;
}

glm::quat heading(float degrees) {
    return math::euler(0.0f, degrees, 0.0f);
}

// A heading that faces from `from` towards `to` (degrees), or `fallback` when they coincide.
float headingTowards(const glm::vec3& from, const glm::vec3& to, float fallback) {
    // Height is left out, so a climb to the next point does not tilt the heading, and points
    // straight above each other count as coinciding. x comes first in atan2, making +z 0 degrees
    // and +x 90: from (0, 0, 0) to (100, 0, 0) gives 90.
    const glm::vec2 d{to.x - from.x, to.z - from.z};
    if (glm::dot(d, d) < 1e-6f) return fallback;
    return std::atan2(d.x, d.y) * 57.29578f;
}

// The trigger sits on the outer object and the ring on a child, so pulsing or hiding the ring
// leaves the detection volume's size alone. A null parent makes a free-standing object, as the
// template needs.
GameObject* checkpoint(const std::string& name, const glm::vec3& at, float yaw, Transform* parent) {
    GameObject* o = GameObject::create(name, parent);
    o->transform()->setPositionAndRotation(at, heading(yaw));
    o->addComponent<BoxCollider>(gCheckpointSize)->setIsTrigger(true);
    o->setTag(CheckpointScript::kRadarTag);
    // A detection volume: the wheels flying through it never count it as ground (a touch-down
    // faster than the terrain limit would destroy the aircraft).
    o->setLayer("PlayerDetector");
    // The ring stands upright across the flight path; it is the part that pulses and vanishes.
    GameObject* ring = GameObject::create("Ring", o->transform());
    ring->transform()->setLocalRotation(math::euler(90.0f, 0.0f, 0.0f));
    auto* ringRenderer = ring->addComponent<MeshRenderer>(looks().ring, looks().ringMaterial);
    ringRenderer->castShadows = false;
    ringRenderer->lods = looks().ringLods;
    // Replaces the default of 0.5: the outer edge swells from 19.4 m towards 21.3 m instead of
    // 29.1 m.
    ring->addComponent<PositionAnimationScript>()->scaleSize = glm::vec3(0.1f);
    o->addComponent<CheckpointScript>()->checkpointTransform = ring->transform();
    return o;
}

// One level's content under `parent`, which is stored inactive.
void buildLayout(const LevelLayout& l, Transform* parent) {
    // The vehicle loader finds this marker by its tag. Since unplayed levels are inactive, their
    // markers do not compete with the one being flown.
    GameObject* start = GameObject::create("Start", parent);
    start->setTag("StartPosition");
    start->transform()->setPositionAndRotation(l.start, heading(l.heading));

    for (size_t i = 0; i < l.checkpoints.size(); ++i) {
        const glm::vec3& at = l.checkpoints[i];
        const glm::vec3& from = i == 0 ? l.start : l.checkpoints[i - 1];
        // Each checkpoint faces the next one, and the last keeps the direction of the leg that
        // leads to it. With points (0, 0, 100) and (100, 0, 100) the first turns to 90 degrees and
        // the second, seen from the first, to 90 as well. A single checkpoint faces away from the
        // start.
        const float yaw = i + 1 < l.checkpoints.size() ? headingTowards(at, l.checkpoints[i + 1], l.heading)
                                                       : headingTowards(from, at, l.heading);
        checkpoint("Checkpoint " + std::to_string(i + 1), at, yaw, parent);
    }

    if (!l.birthPlaces.empty()) {
        // All places are created before any is linked, because a place may have neighbours further
        // down the list. Indices match birthPlaces, which is what neighboursOf returns.
        std::vector<GameObject*> places;
        for (size_t i = 0; i < l.birthPlaces.size(); ++i) {
            GameObject* p = GameObject::create("BirthPlace " + std::to_string(i + 1), parent);
            p->transform()->setPosition(l.birthPlaces[i]);
            places.push_back(p);
        }
        // Gives a place its script and its neighbours, leaving out the place itself should the
        // search return it. Without neighbours the object keeps its unturned pose.
        auto link = [&](GameObject* o, const glm::vec3& at) {
            auto* born = o->addComponent<CheckpointBornPositionScript>();
            born->checkpointPrefab = SessionScene::kRandomCheckpoint;
            for (int n : l.neighboursOf(at))
                if (places[size_t(n)] != o) born->nearPositions.push_back(places[size_t(n)]);
            // A checkpoint born here faces its first neighbour.
            if (!born->nearPositions.empty())
                o->transform()->setRotation(heading(
                    headingTowards(at, born->nearPositions.front()->transform()->position(), l.heading)));
            return born;
        };
        for (size_t i = 0; i < places.size(); ++i) link(places[i], l.birthPlaces[i]);
        // Not added to `places`, so it links to birth places but none of them links back: a
        // checkpoint cannot be born at the starter again.
        GameObject* starter = GameObject::create("BirthStarter", parent);
        starter->transform()->setPosition(l.starter);
        link(starter, l.starter)->isStarter = true;
    }

    if (l.hasFinish) {
        GameObject* finish = GameObject::create("Finish", parent);
        // The layout gives the zone's base while the box is placed by its centre, hence the lift
        // by half the height: with a height of 20 the centre is 10 above the given point.
        finish->transform()->setPositionAndRotation(l.finish + glm::vec3(0.0f, l.finishSize.y * 0.5f, 0.0f),
                                                    heading(l.finishHeading));
        finish->addComponent<BoxCollider>(l.finishSize)->setIsTrigger(true);
        // A detection volume, as the checkpoints: an aircraft on its final sinking into it at airliner
        // speed is neither on the ground nor landing hard until its wheels meet the runway.
        finish->setLayer("PlayerDetector");
        finish->addComponent<FinishPositionScript>();
        GameObject* patch = GameObject::create("FinishMark", finish->transform());
        // Undoes that lift and leaves the mark's centre 0.15 above the base: 0.15 - 10 = -9.85
        // from the zone's centre. The gap keeps the thin plate from sinking into the runway
        // surface.
        patch->transform()->setLocalPosition({0.0f, 0.15f - l.finishSize.y * 0.5f, 0.0f});
        patch->transform()->setLocalScale({l.finishSize.x, 0.1f, l.finishSize.z});
        patch->addComponent<MeshRenderer>(looks().patch, looks().patchMaterial)->castShadows = false;
    }
}

void buildFreeAndTryLoader() {
    // A holder already in the scene is used with its own children; otherwise one is made with just
    // the default marker, and the list of try positions stays empty.
    GameObject* holder = GameObject::find("FreeAndTryModeLoader");
    if (!holder) {
        holder = GameObject::create("FreeAndTryModeLoader");
        GameObject* start = GameObject::create("DefaultFreeModeStartPosition", holder->transform());
        start->setTag("StartPosition");
        // Inactive, so that the search for a start marker does not pick it up in a mission or
        // lesson.
        start->setActive(false);
    }
    auto* loader = holder->addComponent<FreeAndTryModeLoader>();
    // The default marker is told apart by name alone; each other child becomes a try position, in
    // hierarchy order.
    for (Transform* child : holder->transform()->children()) {
        if (child->gameObject()->name() == "DefaultFreeModeStartPosition")
            loader->defaultFreeModeStartPosition = child->gameObject();
        else
            loader->tryModePositions.push_back(child->gameObject());
    }
}
}  // namespace

// The size is set and the cached looks are dropped before anything is built from them. The
// template's function captures nothing and reads both when it runs, so it follows the latest
// content.
void SessionScene::defineTemplates(const LevelContent& content) {
    gCheckpointSize = content.checkpointSize;
    looks() = Looks{};
    Templates::define(kRandomCheckpoint,
                      [] { return checkpoint("RandomCheckpoint", glm::vec3(0.0f), 0.0f, nullptr); });
}

// `content` may be null: the mission and lesson objects are still created, only empty, so the
// loaders find the same structure.
void SessionScene::build(const LevelContent* content) {
    GameObject::create("SelectedVehicleLoader")->addComponent<SelectedVehicleLoaderScript>();
    buildFreeAndTryLoader();

    auto* radar = GameObject::create("RadarLoader")->addComponent<RadarLoaderScript>();
    radar->freeModeRadarPrefab = kFreeModeRadar;
    radar->levelModeRadarPrefab = kLevelModeRadar;

    // Missions: child i is mission i.
    GameObject* missions = GameObject::create("LevelLoader");
    // An object is made even where no layout exists, because skipping one would shift every later
    // mission to a wrong index.
    for (int id = 0; id < 30; ++id) {
        GameObject* m = GameObject::create("Mission " + std::to_string(id + 1), missions->transform());
        m->addComponent<LevelScript>();
        if (const LevelLayout* l = content ? content->mission(id) : nullptr) buildLayout(*l, m->transform());
        m->setActive(false);
    }
    // Added after the children, since the loader collects their LevelScripts when it is created.
    missions->addComponent<LevelLoader>();

    // Lessons: one container per group, lesson i at index i.
    GameObject* trainingObject = GameObject::create("TrainingLevelLoader");
    auto* training = trainingObject->addComponent<TrainingLevelLoader>();
    for (const std::string& group : TrainingLevels::groupNames()) {
        GameObject* container = GameObject::create(group, trainingObject->transform());
        // Any group name other than TAKEOFF and FLIGHT lands in the landing list and container, so
        // a new group needs its own case in both selections.
        auto& list = group == "TAKEOFF"  ? training->takeoffLevels
                     : group == "FLIGHT" ? training->flightLevels
                                         : training->landingLevels;
        (group == "TAKEOFF"  ? training->takeoffLevelContainer
         : group == "FLIGHT" ? training->flightLevelContainer
                             : training->landingLevelContainer) = container;
        const int count = int(TrainingLevels::instance().group(group)->size());
        for (int id = 0; id < count; ++id) {
            GameObject* lesson =
                GameObject::create(group + " " + std::to_string(id + 1), container->transform());
            if (const LevelLayout* l = content ? content->lesson(group, id) : nullptr)
                buildLayout(*l, lesson->transform());
            lesson->setActive(false);
            list.push_back(lesson);
            // The flat list joins the groups in groupNames order: a lesson's index is the size of
            // the groups before it plus its id, so with 4 lessons in the first group, lesson 0 of
            // the second is at 4.
            training->levels.push_back(lesson);
        }
    }

    GameObject::create("LevelTimer")->addComponent<TimerScript>();
}
