#pragma once
// The radar of missions and training: every tag's markers within 10 km at the base size, pinned to the
// edge beyond it. In a random-checkpoint level it takes a new snapshot every 2 s, as rings are born.
#include "menus/AbstractRadarSystem.h"

class LevelModeRadarSystem : public AbstractRadarSystem {
  public:
    static constexpr float kRange = 10000.0f;  // m, straight-line from the aircraft

  protected:
    void start() override;
    void DrawNav(const std::string& tag, const std::vector<glm::vec3>& objectslists,
                 const std::shared_ptr<Image>& navtexture) override;
};
