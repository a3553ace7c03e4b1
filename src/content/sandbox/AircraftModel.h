#pragma once
// A small single-engine aircraft built from the toolkit's lofted fuselage, tapered wings and hinged
// panels: ailerons, elevators and a rudder that an animator swings about their hinges, a spinning
// propeller, fixed gear and wing-tip trails. About 8.5 m long and 11 m across.
//
// Parts are children of the returned root, found by these paths (for clips):
//   "AileronRightHinge/AileronRight", "AileronLeftHinge/AileronLeft", "ElevatorRightHinge/ElevatorRight",
//   "ElevatorLeftHinge/ElevatorLeft", "RudderHinge/Rudder", "Propeller", "TrailRight", "TrailLeft"
#include <memory>
#include <string>

class AnimationClip;
class GameObject;

class AircraftModel {
  public:
    static GameObject* build(const std::string& name);
    // A looping clip working every control surface, as a pilot checking them before take-off.
    static std::shared_ptr<AnimationClip> controlCheckClip();
};
