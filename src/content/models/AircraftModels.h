#pragma once
// The visual model of an aircraft, added to its template's object tree by AircraftTemplates::build.
// Everything is sized from the aircraft's own data (fuselage, wing, tailplane and fin colliders, wheel
// positions) and given its look by its AircraftStyle row, so a change of tuning keeps the model fitting.
//
// Object tree added under the aircraft's root (names are the contract with the animation components,
// the cameras and tests; every moving part's origin is its hinge or axle):
//   Model                    the static body: fuselage, wings, tail, nacelles, fixed gear, livery
//     Windows                cockpit glass and cabin windows
//     AileronLeft, AileronRight   turn about local x (hinge along the wing's trailing edge)
//     FlapLeft, FlapRight         turn about local x
//     Elevator                    turns about local x (tailplane's trailing edge)
//     Rudder                      turns about local y (fin's trailing edge)
//     CabinJoystick               the cockpit stick, turns about local z at its foot
//     Propeller<i>                spins about local z; Animator with one looping clip (speed = throttle)
//     LandingGear                 retractable gear: Animator (triggers "open"/"close") and Animation
//                                 with clips "gearDown" and "gearUp"; legs Gear/Nose, Gear/Left, ...
//     Afterburner                 flame renderers, disabled until the afterburner lights (fighter)
//   CamCockpit               Camera + AudioListener, both disabled: the pilot's view
//   CamBack                  Camera + AudioListener, both disabled: ahead of the nose looking back
#include <string>

struct AircraftData;
class GameObject;

class AircraftModels {
  public:
    static constexpr const char* kModel = "Model";
    static constexpr const char* kCockpitCamera = "CamCockpit";
    static constexpr const char* kBackCamera = "CamBack";

    // Adds the model, moving parts and cameras under `root` (inside the template's build).
    static void attach(GameObject* root, const AircraftData& data);
};
