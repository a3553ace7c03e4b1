#pragma once
// In a mission, switches on that mission's content when the game scene is created. The loader's
// descendants hold one LevelScript child per mission, in mission id order (child i is mission i).
#include <vector>

#include "platform/Component.h"

class LevelScript;

class LevelLoader : public Component {
  public:
    std::vector<LevelScript*> levels;  // filled at creation, inactive ones included, in hierarchy order

  protected:
    void awake() override;
};
