#pragma once
// Creates the radar that suits the mode when the game scene is created: the level radar in missions
// and training, the free-flight radar otherwise. The instance keeps its template's pose, unparented.
#include <string>

#include "platform/Component.h"

class RadarLoaderScript : public Component {
  public:
    std::string freeModeRadarPrefab;   // template path
    std::string levelModeRadarPrefab;  // template path

  protected:
    void awake() override;
};
