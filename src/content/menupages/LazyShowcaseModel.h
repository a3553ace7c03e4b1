#pragma once
// A hangar slot that builds its aircraft's visual model the first time it is shown, so the menu scene
// starts without building twelve more models. The slot is named like its aircraft; the model goes
// under it as "ShowcaseModel".
#include "platform/Component.h"

class LazyShowcaseModel : public Component {
  public:
    static constexpr const char* kModelName = "ShowcaseModel";
    bool built() const { return built_; }

  protected:
    void onEnable() override;

  private:
    bool built_ = false;
};
