/*
 * Picks a goal by game mode each frame and eases this object's rotation towards it. update()
 * decides whether there is a goal and shows or hides the arrow child; rotateTowardsGoal() then has
 * the last word, hiding it again for the rear camera. The goals come from GameManager, the
 * aircraft's pose from Registry, and in both an all-zero value means that nothing is set.
 */
#include "menus/WaypointerScript.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/MathUtil.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "progress/Keys.h"
#include "progress/Level.h"
#include "progress/Registry.h"
#include "session/GameManager.h"

void WaypointerScript::start() {
    thisTransform = transform();
    // Only this child is switched on and off, so the object running update() stays active. Without
    // a child, setArrowShown() does nothing.
    arrow = transform()->childCount() > 0 ? transform()->child(0)->gameObject() : nullptr;
    const Level* level = GameManager::instance().getCurrentLevel();
    if (level && level->gameType != Level::GameType::CheckPoints) setArrowShown(false);
}

void WaypointerScript::setArrowShown(bool shown) {
    if (arrow) arrow->setActive(shown);
}

void WaypointerScript::update() {
    using Mode = GameManager::GameMode;
    GameManager& game = GameManager::instance();
    const bool running = Time::timeScale() != 0.0f;
    switch (game.gameMode) {
        case Mode::Mission:
        case Mode::Training: {
            const Level* level = game.getCurrentLevel();
            if (!level || level->gameType != Level::GameType::RandomCheckPoints) return;
            if (running && !math::isZero(game.goalPosition)) {
                setArrowShown(true);
                // A copy: the session's goal keeps its height.
                rotateTowardsGoal(glm::vec3(game.goalPosition.x, 0.0f, game.goalPosition.z));
            } else {
                setArrowShown(false);
            }
            return;
        }
        case Mode::Try:
            return;
        case Mode::Free:
        case Mode::Job:
        case Mode::LowFuel: {
            // Low fuel shares the nearest island with free flight. If the chosen position is
            // unset, goal stays zero and the arrow is hidden.
            glm::vec3 goal(0.0f);
            if (game.gameMode == Mode::Job)
                goal = game.jobDestinationPosition;
            else if (!math::isZero(game.nearestIslandPosition))
                goal = game.nearestIslandPosition;
            if (running && !math::isZero(goal)) {
                setArrowShown(true);
                rotateTowardsGoal(goal);
            } else {
                setArrowShown(false);
            }
            return;
        }
    }
}

void WaypointerScript::rotateTowardsGoal(const glm::vec3& goal) {
    // The shared rotation is all zeros until the flight model first stores one.
    const glm::quat& q = Registry::cameraRotation;
    const float heading = glm::dot(q, q) > 0.0f ? math::eulerAngles(q).y : 0.0f;
    // Copies: the radar, the homes and the cockpit panel read the shared position in the same frame.
    const glm::vec3 vehicle = Registry::vehicleCurrentPosition;
    // This runs from the goal to the aircraft, not the other way, and leaves height out so the
    // arrow does not tilt with altitude.
    const glm::vec3 away(vehicle.x - goal.x, 0.0f, vehicle.z - goal.z);
    if (Registry::getInt(Keys::kIsBackCamera) >= 1) {
        setArrowShown(false);
        return;
    }
    setArrowShown(true);
    if (math::isZero(away)) return;  // over the goal: no bearing to show
    const glm::vec3 e = math::eulerAngles(math::lookRotation(away));
    // Subtracting the heading makes the angle relative to the aircraft: a yaw of 90 with a heading
    // of 30 gives 60.
    const glm::quat target = math::euler(e.x, e.y - heading, e.z);
    // A 0.02 s frame covers 0.1 of the remaining turn. Frames of 0.2 s or longer are capped at 1,
    // landing on the target instead of swinging past it.
    const float t = std::min(Time::deltaTime() * 5.0f, 1.0f);
    transform()->setLocalRotation(math::slerp(transform()->localRotation(), target, t));
}
