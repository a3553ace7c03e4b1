#pragma once
// The aircraft's camera switcher, on its root next to PlaneScript. Camera 0 is the scene's chase
// camera (the object tagged "MainCamera", moved by its Follow); the others are the aircraft's own
// ("CamCockpit", "CamBack", ...), riding along with it. "SwitchCamera" cycles through them; after a
// crash (the body frozen on every axis) the active camera rises 1 cm a frame and turns to look straight
// down on the wreck.
//
// The Registry integer "isBackCamera" is 1 while the active camera's object is named "CamBack"; it is
// set to 0 when an aircraft is created, so a flight that ended in the rear view does not carry it over.
// Missing pieces are skipped: an empty list still gets the chase camera, a missing camera is passed
// over by the switch, and a camera without an audio listener switches without one.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class Camera;
class Rigidbody;

class ChangeCameras : public Component {
  public:
    static constexpr const char* kSwitchButton = "SwitchCamera";
    static constexpr const char* kBackCameraName = "CamBack";
    static constexpr const char* kBackCameraKey = "isBackCamera";

    // Index of the active camera in `cameras`; survives the aircraft, reset to 0 by each new one.
    static inline int currentCamera = 0;

    float distance = 10.0f;  // chase distance behind the aircraft, metres
    float height = 5.0f;     // chase height above the aircraft, metres
    float damping = 4.0f;    // chase damping, per second
    Rigidbody* thisRigidbody = nullptr;
    // The selectable cameras; entry 0 is replaced at creation by the scene's main camera.
    std::vector<Ref<Camera>> cameras;

    // One frame of the crash view.
    void doDamageEffects();
    // The switch the "SwitchCamera" button makes.
    void switchCamera();
    Camera* activeCamera() const;

    static void resetForTests() { currentCamera = 0; }

  protected:
    void awake() override;
    void update() override;

  private:
    static void setCameraEnabled(Camera* camera, bool enabled);
};
