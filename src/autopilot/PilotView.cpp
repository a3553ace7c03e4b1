#include "autopilot/PilotView.h"

#include <algorithm>
#include <cmath>

#include "autopilot/Angles.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "session/CheckpointScript.h"
#include "session/FinishPositionScript.h"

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
    for (GameObject* o : World::current().objects()) {
        auto* c = o->getComponent<CheckpointScript>();
        if (!c || c->passed || !o->activeInHierarchy()) continue;
        Transform* goal = c->checkpointTransform ? c->checkpointTransform.get() : o->transform();
        return goal->position();
    }
    return std::nullopt;
}

std::vector<PilotView::Checkpoint> PilotView::checkpointsAhead(size_t count) {
    std::vector<Checkpoint> ahead;
    for (GameObject* o : World::current().objects()) {
        if (ahead.size() >= count) break;
        auto* c = o->getComponent<CheckpointScript>();
        if (!c || c->passed || !o->activeInHierarchy()) continue;
        Transform* goal = c->checkpointTransform ? c->checkpointTransform.get() : o->transform();
        ahead.push_back({goal->position(), o->transform()->forward()});
    }
    return ahead;
}

std::optional<PilotView::FinishZone> PilotView::finishZone() {
    for (GameObject* o : World::current().objects()) {
        if (!o->getComponent<FinishPositionScript>() || !o->activeInHierarchy()) continue;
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
    if (!Physics::raycast(glm::vec3(x, kTop, z), glm::vec3(0.0f, -1.0f, 0.0f), hit, kTop + 50.0f, mask, false))
        return 0.0f;
    return std::max(0.0f, hit.point.y);
}
