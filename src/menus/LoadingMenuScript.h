#pragma once
// The menu scene's loading page: each time it shows, the picture for the mode about to be flown (free
// and test flights: `freeOrTryPage`; missions and lessons: `trainingOrMissionPage`). It hides neither
// picture: the page is shown once per menu scene. Its title names the level, or the kind of flight.
#include "platform/Component.h"

class GameObject;
class TextMesh;

class LoadingMenuScript : public Component {
  public:
    GameObject* freeOrTryPage = nullptr;
    GameObject* trainingOrMissionPage = nullptr;
    // Optional: what is about to be flown ("1 - CheckPoints", "TAKEOFF 1", "FREE FLIGHT", "TEST FLIGHT").
    TextMesh* title = nullptr;

    static bool isFreeOrTry();
    static bool isTrainingOrMission();

  protected:
    void onEnable() override;
};
