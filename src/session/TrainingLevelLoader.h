#pragma once
// In training, switches on the current group's container and, within it, the current lesson's content
// when the game scene is created. Lessons are indexed by their id (0 to 3 in every group).
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class GameObject;

class TrainingLevelLoader : public Component {
  public:
    Ref<GameObject> takeoffLevelContainer;
    Ref<GameObject> flightLevelContainer;
    Ref<GameObject> landingLevelContainer;
    std::vector<Ref<GameObject>> takeoffLevels;
    std::vector<Ref<GameObject>> flightLevels;
    std::vector<Ref<GameObject>> landingLevels;
    std::vector<Ref<GameObject>> levels;  // not used by the set-up

    // Activates element `id` of the array; a missing element is logged and skipped.
    void activateLevel(const std::vector<Ref<GameObject>>& levelContainer, int id);

  protected:
    void awake() override;
};
