#include "autopilot/PilotView.h"

#include <algorithm>
#include <cmath>

#include "autopilot/Angles.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "progress/Vehicles.h"
#include "session/CheckpointScript.h"
#include "session/FinishPositionScript.h"
#include "session/GameManager.h"

namespace {
// The level's checkpoints (in creation order, the level's order) and its finish zone, found by a walk
// over every object of the world. A walk costs a getComponent on thousands of objects, so what it
// found is kept between frames: walked again when the last kept checkpoint to fly through has been
// passed (a random one is born as the last is passed), for another world, and once a game second in
// any case (so a level without checkpoints is not walked every frame).
struct Found {
    const World* world = nullptr;
    uint64_t epoch = ~uint64_t(0);  // the world's objectsEpoch() at the walk
    float walkedAt = 0.0f;
    bool anyFlyable = false;  // the walk found a checkpoint to fly through
    std::vector<Ref<CheckpointScript>> checkpoints;
    std::vector<Ref<FinishPositionScript>> finishes;
    // Those of `checkpoints` still to fly through when the world's objectsEpoch() was `openEpoch`, in
    // the same order. While the epoch stands still none of them can be destroyed or change its active
    // state, so the pointers hold and only `passed` (which never goes back) can change; a level keeps
    // hundreds of checkpoints, and the pilot asks for the next few several times a frame.
    uint64_t openEpoch = ~uint64_t(0);
    std::vector<CheckpointScript*> open;
};

bool flyable(const CheckpointScript* c) {
    return c && !c->passed && c->gameObject()->activeInHierarchy();
}

void refreshOpen(Found& f) {
    const uint64_t epoch = World::current().objectsEpoch();
    if (f.openEpoch == epoch) {
        f.open.erase(std::remove_if(f.open.begin(), f.open.end(), [](auto* c) { return !flyable(c); }),
                     f.open.end());
        return;
    }
    f.openEpoch = epoch;
    f.open.clear();
    for (const auto& ref : f.checkpoints)
        if (CheckpointScript* c = ref.get(); flyable(c)) f.open.push_back(c);
}

const Found& found() {
    static Found f;
    const float now = Time::time();
    refreshOpen(f);
    const bool anyLeft = !f.open.empty();
    if (f.world == &World::current() && (anyLeft || !f.anyFlyable) && now >= f.walkedAt &&
        now - f.walkedAt < 1.0f)
        return f;
    const bool sameObjects = f.world == &World::current() && f.epoch == World::current().objectsEpoch();
    f.world = &World::current();
    f.walkedAt = now;
    // Nothing came, went or changed its active state since the last walk: it would find the same.
    if (!sameObjects) {
        f.epoch = World::current().objectsEpoch();
        f.checkpoints.clear();
        f.finishes.clear();
        for (GameObject* o : World::current().objects()) {
            if (auto* c = o->getComponent<CheckpointScript>()) f.checkpoints.emplace_back(c);
            if (auto* z = o->getComponent<FinishPositionScript>()) f.finishes.emplace_back(z);
        }
        f.openEpoch = ~uint64_t(0);
        refreshOpen(f);
    }
    f.anyFlyable = !f.open.empty();
    return f;
}
}  // namespace

PilotClass PilotView::pilotClass() {
    GameObject* player = GameObject::findWithTag("Player");
    const Vehicle* vehicle = player ? Vehicles::instance().getByName(player->name()) : nullptr;
    if (!vehicle) {
        Log::warn("autopilot: aircraft \"{}\" is not in the catalogue; flying it as a light aircraft",
                  player ? player->name() : "");
        return {};
    }
    return vehicle->pilot;
}

bool PilotView::readPose(AircraftPose& p) {
    GameObject* player = GameObject::findWithTag("Player");
    if (!player || !player->activeInHierarchy()) return false;
    Transform* t = player->transform();
    const glm::vec3 f = t->forward(), r = t->right(), u = t->up();
    p.position = t->position();
    p.forward = f;
    p.up = u;
    p.right = r;
    if (auto* body = player->getComponent<Rigidbody>()) p.velocity = body->velocity();
    p.speed = glm::length(p.velocity);
    p.pitch = std::asin(std::clamp(f.y, -1.0f, 1.0f)) * pilot::kDeg;
    p.bank = std::atan2(-r.y, u.y) * pilot::kDeg;
    p.heading = std::atan2(f.x, f.z) * pilot::kDeg;
    return true;
}

std::optional<glm::vec3> PilotView::nextCheckpoint() {
    const auto ahead = checkpointsAhead(1);
    if (ahead.empty()) return std::nullopt;
    return ahead.front().centre;
}

std::vector<PilotView::Checkpoint> PilotView::checkpointsAhead(size_t count) {
    std::vector<Checkpoint> ahead;
    for (CheckpointScript* c : found().open) {
        if (ahead.size() >= count) break;
        Transform* goal = c->checkpointTransform ? c->checkpointTransform.get() : c->transform();
        ahead.push_back({goal->position(), c->transform()->forward()});
    }
    if (ahead.empty() && count > 0)
        if (const auto job = contractGoal()) ahead.push_back(*job);
    return ahead;
}

std::optional<PilotView::Checkpoint> PilotView::contractGoal() {
    const GameManager& game = GameManager::instance();
    AircraftPose p;
    if (!readPose(p)) return std::nullopt;
    std::optional<glm::vec3> place;
    if (game.gameMode == GameManager::GameMode::Job) {
        // The destination, as the waypoint arrow shows it.
        place = game.jobDestinationPosition;
    } else if (game.gameMode == GameManager::GameMode::Free) {
        // The nearest open job position the radar shows, far enough to line up for (kept once chosen,
        // so flying near it does not turn the aircraft to another).
        static Ref<GameObject> chosen;
        GameObject* target = chosen.get();
        if (!target || !target->compareTag("JobRadarMarker")) {
            target = nullptr;
            float best = 0.0f;
            for (GameObject* o : GameObject::findGameObjectsWithTag("JobRadarMarker")) {
                const float d = glm::distance(o->transform()->position(), p.position);
                if (d >= kJobLeadIn && (!target || d < best)) {
                    target = o;
                    best = d;
                }
            }
            chosen = target;
        }
        if (target) place = target->transform()->position();
    }
    if (!place) return std::nullopt;
    // Through the middle of the position's trigger (it stands kJobTriggerHeight m high on the ground),
    // the way the aircraft comes from.
    Checkpoint c;
    c.centre = *place + glm::vec3(0.0f, kJobTriggerHeight * 0.5f, 0.0f);
    const glm::vec2 way{c.centre.x - p.position.x, c.centre.z - p.position.z};
    c.facing = glm::length(way) > 1.0f ? glm::normalize(glm::vec3(way.x, 0.0f, way.y)) : p.forward;
    return c;
}

std::optional<std::string> PilotView::contractButton() {
    const GameManager& game = GameManager::instance();
    if (game.gameMode != GameManager::GameMode::Free) return std::nullopt;
    const JobPosition* position = game.currentJobPosition.get();
    if (!position || position->jobs.empty()) return std::nullopt;
    // The take-a-job page names each row's start button by its job's title and destination.
    return position->jobs.front().title + position->jobs.front().destination;
}

std::optional<PilotView::FinishZone> PilotView::finishZone() {
    for (const auto& ref : found().finishes) {
        FinishPositionScript* zone = ref.get();
        if (!zone || !zone->gameObject()->activeInHierarchy()) continue;
        GameObject* o = zone->gameObject();
        auto* box = o->getComponent<BoxCollider>();
        if (!box) continue;
        Transform* t = o->transform();
        FinishZone z;
        z.centre = t->position() - glm::vec3(0.0f, box->size().y * 0.5f, 0.0f);
        const glm::vec3 f = t->forward();
        z.forward = glm::normalize(glm::vec3(f.x, 0.0f, f.z));
        z.heading = pilot::headingOf({f.x, f.z});
        z.width = box->size().x;
        z.length = box->size().z;
        return z;
    }
    return std::nullopt;
}

std::optional<PilotView::Runway> PilotView::runwayAt(const glm::vec3& at, float margin) {
    for (GameObject* o : GameObject::findGameObjectsWithTag("RunwayMarker")) {
        auto* box = o->getComponent<BoxCollider>();
        if (!box || !o->activeInHierarchy()) continue;
        Transform* t = o->transform();
        const glm::vec3 f = t->forward();
        Runway r;
        r.centre = t->position();
        r.forward = glm::normalize(glm::vec3(f.x, 0.0f, f.z));
        r.heading = pilot::headingOf({f.x, f.z});
        r.width = box->size().x;
        r.length = box->size().z;
        const glm::vec3 d = at - r.centre;
        const glm::vec3 right(r.forward.z, 0.0f, -r.forward.x);
        if (std::abs(glm::dot(d, r.forward)) <= r.length * 0.5f + margin &&
            std::abs(glm::dot(d, right)) <= r.width * 0.5f + margin)
            return r;
    }
    return std::nullopt;
}

float PilotView::groundHeight(float x, float z) {
    // From well above the highest hill straight down, past the aircraft and the detection volumes.
    constexpr float kTop = 3000.0f;  // m
    static const unsigned mask = ~Layers::mask({"Player", "PlayerDamaged", "PlayerDetector"});
    RaycastHit hit;
    if (!Physics::raycast(glm::vec3(x, kTop, z), glm::vec3(0.0f, -1.0f, 0.0f), hit, kTop + 50.0f, mask,
                          false))
        return 0.0f;
    return std::max(0.0f, hit.point.y);
}
