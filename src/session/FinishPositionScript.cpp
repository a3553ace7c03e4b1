/*
 * Judges whether the aircraft has stopped in the zone facing the right way, and keeps the pilot's
 * goal text current. The two jobs run apart: update() rewrites the text and retries the runway
 * search while the name is empty, and onTriggerStay() reports the finish when onFinalPosition()
 * agrees. Both do nothing once the game is finished.
 */
#include "session/FinishPositionScript.h"

#include <algorithm>
#include <cmath>

#include "flight/AircraftState.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "progress/GameSettings.h"
#include "progress/Registry.h"
#include "progress/UnitConvert.h"
#include "session/GameManager.h"

void FinishPositionScript::update() {
    GameManager& game = GameManager::instance();
    // Null while no rule exists, and the text then waits. With 2 of 3 rings passed it waits too; a
    // rule without rings has 0 of 0 and goes straight on.
    const AbstractType* rule = GameManager::gameTypeHandler.get();
    // Rings first: while some are left the goal row counts them.
    if (game.isGameFinished || !rule || rule->passedCount() < rule->totalCount()) return;
    if (runwayName.empty()) findRunway();
    game.checkPointInfo = goalText(Registry::vehicleCurrentPosition);
}

std::string FinishPositionScript::goalText(const glm::vec3& from) const {
    const std::string unit =
        UnitConvert::getDistanceUnit(GameSettings::name(GameSettings::instance().getSpeedType()));
    const int d = UnitConvert::getDistanceValue(from, transform()->position(), unit);
    return (runwayName.empty() ? std::string("FINISH") : runwayName) + " : " + std::to_string(d) + unit;
}

void FinishPositionScript::findRunway() {
    // Straight down through the zone onto the runway's surface; the runway is the hit object or the
    // parent tagged "RunwayMarker".
    static const unsigned runways = Layers::mask({"Runway"});
    // Starting 50 above lets the ray meet a surface that lies higher than the zone's origin: a
    // zone at height 10 is searched from 60 down to -140.
    const glm::vec3 top = transform()->position() + glm::vec3(0.0f, 50.0f, 0.0f);
    RaycastHit hit;
    if (!Physics::raycast(top, glm::vec3(0.0f, -1.0f, 0.0f), hit, 200.0f, runways, false)) return;
    // Climbs from the hit object towards the root, and the nearest tagged one gives the name.
    // Without a tag the name stays empty.
    for (Transform* t = hit.gameObject() ? hit.gameObject()->transform() : nullptr; t; t = t->parent())
        if (t->gameObject()->tag() == "RunwayMarker") {
            runwayName = t->gameObject()->name();
            return;
        }
}

void FinishPositionScript::onTriggerStay(Collider* other) {
    if (other->gameObject()->layer() != Layers::id("Player")) return;
    if (GameManager::instance().isGameFinished || !onFinalPosition()) return;
    GameManager::instance().enterPositionEvent("finish");
}

bool FinishPositionScript::onFinalPosition() const {
    // Written as a negated "less than" so that a NaN speed also counts as not at rest.
    if (!(AircraftState::current().speedometerValue < maxSpeed)) return false;
    const Transform* vehicle = GameManager::instance().currentVehicleTransform.get();
    if (!vehicle) return false;
    // The angle between the two forward axes, in 32-bit floats as written.
    const glm::vec3 a = vehicle->forward();
    const glm::vec3 b = transform()->forward();
    // The root of the product of the squared lengths is the product of the lengths, so dot / m is
    // the cosine without normalising either axis.
    const float m = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    float angle = 0.0f;
    // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp. At the
    // default limit of 15 degrees a cosine of 0.97 (about 14.1) passes and 0.96 (about 16.3) does
    // not.
    if (!(m < 1e-15f)) angle = std::acos(std::clamp(glm::dot(a, b) / m, -1.0f, 1.0f)) * 57.29578f;
    return angle < maxAngle;
}
