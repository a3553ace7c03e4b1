#pragma once
// A home position of the free-flight world, with its trigger on the same object. Flying into it offers
// the home for sale or, once owned, to save the aircraft's position there (the game manager decides
// which by the tag). Its look tells the two apart at a glance: the stand, the light and the house icon
// take the for-sale or the owned materials, and the radar shows "HomeRadarMarker" or
// "OwnHomeRadarMarker". During a contract the trigger is off. The home's animation runs only while the
// aircraft is within `kAnimationRange`.
//
// Homes exist only in free flight, try and contracts: in missions and training the object removes
// itself when it is created.
#include <memory>

#include <glm/glm.hpp>

#include "platform/Ref.h"
#include "platform/render/Material.h"
#include "session/HomePosition.h"

class Animator;
class Collider;
class MeshRenderer;

class HomePositionScript : public HomePosition {
  public:
    static constexpr float kAnimationRange = 5000.0f;  // m, straight-line
    static constexpr const char* kForSaleTag = "HomeRadarMarker";
    static constexpr const char* kOwnedTag = "OwnHomeRadarMarker";

    // The looks of a home for sale and of an owned one, set in the scene.
    std::shared_ptr<Material> homeMaterial, ownedHomeMaterial;
    std::shared_ptr<Material> lightMaterial, ownedLightMaterial;
    std::shared_ptr<Material> standMaterial, ownedStandMaterial;
    // The three parts that take them, set in the scene.
    Ref<MeshRenderer> stand, light, icon;

    Ref<Animator> thisAnimator;    // the first animator among the object's descendants
    glm::vec3 thisPosition{0.0f};  // taken when the component is created
    Ref<Collider> thisCollider;    // the object's own trigger
    bool disabled = false;         // the trigger is off for a contract

    void setup() override;
    void followContract() override;
    // Once a second: the trigger for the mode, and the animation by the aircraft's distance.
    void refresh();
    // Switch the trigger on and off.
    void enable();
    void disable();

  protected:
    void awake() override;
    void start() override;
    void onTriggerEnter(Collider* other) override;
};
