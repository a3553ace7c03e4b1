#pragma once
// The menu scene's loading page: each time it shows, the picture for the mode about to be flown (free
// and test flights: `freeOrTryPage`; missions and lessons: `trainingOrMissionPage`). It hides neither
// picture: the page is shown once per menu scene.
#include "platform/Component.h"

class GameObject;

class LoadingMenuScript : public Component {
  public:
    GameObject* freeOrTryPage = nullptr;
    GameObject* trainingOrMissionPage = nullptr;

    static bool isFreeOrTry();
    static bool isTrainingOrMission();

  protected:
    void onEnable() override;
};
