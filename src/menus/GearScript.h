#pragma once
// The landing-gear button's state light: green with the gear down, red with it up. Every 0.5 s it looks
// at the control state; an aircraft without a retractable gear hides the button and the light for good
// once it exists (the aircraft is found by the tag "Player").
#include <memory>

#include "platform/Component.h"

class GameObject;
struct Image;
struct Material;
class MeshRenderer;

class GearScript : public Component {
  public:
    std::shared_ptr<Image> greenLight, redLight;
    GameObject* gearButton = nullptr;
    MeshRenderer* gearState = nullptr;
    bool gearExists = false;
    bool hasLandingGearDetected = false;
    std::shared_ptr<Material> gearStateMaterial;
    bool currentGearState = true;  // true: down

    GearScript();
    void refreshButton();
    void changeGearTexture(bool state);

  protected:
    void start() override;
};
