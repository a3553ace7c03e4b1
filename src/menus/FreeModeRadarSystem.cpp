#include "menus/FreeModeRadarSystem.h"

#include "platform/Transform.h"
#include "progress/Registry.h"

void FreeModeRadarSystem::DrawNav(const std::string& tag, const std::vector<glm::vec3>& objectslists,
                                  const std::shared_ptr<Image>& navtexture) {
    const bool contract = GameManager::instance().gameMode == GameManager::GameMode::Job;
    const bool runway = tag == "RunwayMarker";
    const bool job = tag == "JobRadarMarker";
    // Icon divisors: runways small and only inside; during a contract the destination twice the base
    // size and the rest shrunk; otherwise job positions a little larger than the rest.
    const float k = runway ? 1.5f : contract ? (job ? 0.5f : 1.7f) : (job ? 0.7f : 1.0f);
    const bool anyDistance = contract && job;
    const glm::vec3 aircraft = playerTransform->position();
    for (const glm::vec3& p : objectslists) {
        if (!anyDistance && glm::distance(Registry::vehicleCurrentPosition, p) > kRange) continue;
        drawMarker(tag, p, aircraft, navtexture, k, !runway);
    }
}
