#include "session/FinishPositionScript.h"

#include <algorithm>
#include <cmath>

#include "flight/AircraftState.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/physics/Collider.h"
#include "session/GameManager.h"

void FinishPositionScript::onTriggerStay(Collider* other) {
    if (other->gameObject()->layer() != Layers::id("Player")) return;
    if (GameManager::instance().isGameFinished || !onFinalPosition()) return;
    GameManager::instance().enterPositionEvent("finish");
}

bool FinishPositionScript::onFinalPosition() const {
    if (!(AircraftState::current().speedometerValue < maxSpeed)) return false;
    const Transform* vehicle = GameManager::instance().currentVehicleTransform.get();
    if (!vehicle) return false;
    // The angle between the two forward axes, in 32-bit floats as written.
    const glm::vec3 a = vehicle->forward();
    const glm::vec3 b = transform()->forward();
    const float m = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    float angle = 0.0f;
    if (!(m < 1e-15f)) angle = std::acos(std::clamp(glm::dot(a, b) / m, -1.0f, 1.0f)) * 57.29578f;
    return angle < maxAngle;
}
