#pragma once
// The slide-in showcase's four rating bars (engine, speed, brakes, controls) for the registry's selected
// aircraft: each bar's local x scale is 2 x its rating and it is moved so its left end stays put at
// center - size / 2 (for a bar whose unscaled length is size / 2). `center` is the engine bar's local x
// at the first frame; all four bars share it.
#include "platform/Component.h"

class Transform;
class Vehicle;

class ObjectParameterManager : public Component {
  public:
    Transform* engineTransform = nullptr;
    Transform* speedTransform = nullptr;
    Transform* brakesTransform = nullptr;
    Transform* controlsTransform = nullptr;
    float size = 20.0f;
    float center = 0.0f;
    Vehicle* currentVehicle = nullptr;

  protected:
    void start() override;
    void update() override;

  private:
    void setBar(Transform* bar, float rating) const;
};
