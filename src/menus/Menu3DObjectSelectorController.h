#pragma once
// The slide-in showcase's selector: steps through its models (each named like its catalogue aircraft,
// each with a MenuSlideEffect), sliding the old one out and the new one in, and keeps the registry's
// selected aircraft ("SelectedVehicleName") equal to the model shown. "Next3DObject" and
// "Previous3DObject" step with wrap-around; "BuyPlaneButton" buys the selected aircraft through
// GameManager::buyPlane (the click is not consumed, so the details panel sees it too).
#include <vector>

#include "platform/Component.h"

class GameObject;

class Menu3DObjectSelectorController : public Component {
  public:
    static constexpr const char* kNextButton = "Next3DObject";
    static constexpr const char* kPreviousButton = "Previous3DObject";
    static constexpr const char* kBuyButton = "BuyPlaneButton";

    std::vector<GameObject*> registered3dObjects;
    int current3DObjectIndex = 0;

    void next();
    void prev();
    void show(int i);
    void hide(int i);

  protected:
    void start() override;
    void update() override;

  private:
    void step(int by);
};
