#pragma once
// The menu scene's world: the shop's aircraft models (one per catalogue aircraft, each object named
// exactly like its aircraft) and the two cameras, the landscape's and the aircraft stand's, which are
// always switched as a pair. One per menu scene; its singleton is valid from the scene's creation on,
// so the pages can switch the cameras in their own first steps.
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class Camera;
class GameObject;
class Transform;

class MenuWorldController : public Component {
  public:
    // The controller of the menu scene now, or none.
    static MenuWorldController* instance() { return instance_.get(); }

    std::vector<Transform*> planeList;         // the models, set by the scene; names must be unique
    std::map<std::string, Transform*> planes;  // name -> model, filled from planeList when created
    GameObject* currentPlane = nullptr;        // the model shown now
    Camera* worldCamera = nullptr;
    Camera* planeCamera = nullptr;
    GameObject* planeObjectsHolder = nullptr;  // the models' parent; nothing reads it

    // Shows the model of that aircraft in place of the current one; an unknown name changes nothing.
    void showPlane(const std::string& name);
    void switchToPlaneCamera();
    void switchToWorldCamera();
    // The aircraft shown now ("" when none).
    std::string currentPlaneName() const;

  protected:
    void awake() override;

  private:
    void setCameras(bool plane);
    static inline Ref<MenuWorldController> instance_;
};
