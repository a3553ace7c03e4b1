#pragma once
// Where an aircraft's wind comes from. The scene set-up hands one to `PlaneScript` when it creates
// the aircraft; the world's `DayTimeModel` answers it for the level being flown. Flight only asks.
#include <glm/glm.hpp>

class WindSource {
  public:
    virtual ~WindSource() = default;

    // The wind as a world vector (x right, y up, z forward) in the weather's units: a level of P
    // percent blows up to P along x and z. Asked every physics step, so it must be cheap.
    virtual glm::vec3 windVector() = 0;
};
