#pragma once
// The wind of one level as an aircraft's wind source: `DayTimeModel` answers it for the level the
// aircraft was created in (none: free flight). The session's aircraft loader makes one per aircraft.
#include "flight/WindSource.h"

class Level;

class LevelWind : public WindSource {
  public:
    explicit LevelWind(const Level* level) : level_(level) {}

    glm::vec3 windVector() override;

  private:
    const Level* level_;  // not owned; the catalogues own their levels
};
