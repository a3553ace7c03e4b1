/*
 * Scales a world pose down to the map picture and writes it to the marker's local transform.
 * start() chooses the source, the live aircraft or the saved pose, and update() applies it each
 * frame through place().
 */
#include "menus/BigMapPlayerScript.h"

#include "platform/GameObject.h"
#include "platform/MathUtil.h"
#include "platform/Transform.h"
#include "progress/PlayerModel.h"

namespace {
// Where the marker stands when the pose it would show is the world's origin: the start of free flight.
const glm::vec3 kDefaultPosition{-6071.85f, 0.0f, -6431.18f};
constexpr float kDefaultHeading = 41.0f;  // degrees
}  // namespace

glm::vec3 BigMapPlayerScript::getBigMapPosition(const glm::vec3& p) const {
    // With 2.5 over 20000, the point (8000, 300, -4000) lands at (1, -0.5, -1); the height is
    // lost.
    const float k = mapDiameter / realDiameter;
    return {p.x * k, p.z * k, -1.0f};
}

glm::quat BigMapPlayerScript::getBigMapRotation(const glm::quat& q) const {
    // Pitch and roll are dropped, so the marker stays flat on the picture.
    return math::euler(0.0f, 0.0f, -math::eulerAngles(q).y);
}

void BigMapPlayerScript::place(const glm::vec3& position, const glm::quat& rotation) {
    transform()->setLocalPosition(getBigMapPosition(position));
    transform()->setLocalRotation(getBigMapRotation(rotation));
}

void BigMapPlayerScript::start() {
    const PlayerModel& player = PlayerModel::instance();
    const glm::vec3 saved = player.getSavedPosition();
    const bool hasSaved = !math::isZero(saved);
    if (hasSaved) place(saved, player.getSavedRotation());
    if (GameObject* aircraft = GameObject::findWithTag("Player")) {
        playerActiveTransform = aircraft->transform();
        activeMode = true;
        return;
    }
    if (!hasSaved) {
        // Lands 62.5 units up a picture 2.5 wide. A zero position would not do: update() replaces
        // it with the default pose.
        playerPosition = glm::vec3(0.0f, 0.0f, 500000.0f);  // far outside the picture
    } else {
        playerPosition = saved;
        playerRotation = player.getSavedRotation();
    }
}

void BigMapPlayerScript::update() {
    glm::vec3 position = playerPosition;
    glm::quat rotation = playerRotation;
    if (activeMode) {
        // Until the lookup succeeds the pose fields are used; start() leaves them at their initial
        // values when it found an aircraft, so the default pose shows.
        if (!playerActiveTransform)
            if (GameObject* aircraft = GameObject::findWithTag("Player"))
                playerActiveTransform = aircraft->transform();
        if (Transform* t = playerActiveTransform.get()) {
            position = t->position();
            rotation = t->rotation();
        }
    }
    if (math::isZero(position))
        place(kDefaultPosition, math::euler(0.0f, kDefaultHeading, 0.0f));
    else
        place(position, rotation);
}
