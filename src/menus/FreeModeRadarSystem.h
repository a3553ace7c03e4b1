#pragma once
// The radar of free flight, try and contracts: markers within 15 km; runways only inside the square,
// small, and never pinned to the edge; during a contract the destination (the one position still
// bearing "JobRadarMarker") at any distance and at twice the base size, every other marker smaller.
#include "menus/AbstractRadarSystem.h"

class FreeModeRadarSystem : public AbstractRadarSystem {
  public:
    static constexpr float kRange = 15000.0f;  // m, straight-line from the aircraft

  protected:
    void DrawNav(const std::string& tag, const std::vector<glm::vec3>& objectslists,
                 const std::shared_ptr<Image>& navtexture) override;
};
