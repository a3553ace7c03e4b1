#pragma once
// Switches on the start marker of free flight or of the tried aircraft when the game scene is created.
//
// Free flight (and a restart during a contract, which reloads the scene in the Job mode) starts at the
// saved home position when there is one, else at the default free-flight marker. Try mode keeps only
// the marker named after the tried aircraft. In missions and training the loader removes itself.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class GameObject;

class FreeAndTryModeLoader : public Component {
  public:
    Ref<GameObject> defaultFreeModeStartPosition;
    std::vector<Ref<GameObject>> tryModePositions;  // one per aircraft, each named like it

  protected:
    void awake() override;

  private:
    void activateFreeStart();
};
