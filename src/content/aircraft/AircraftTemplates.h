#pragma once
// The aircraft templates "Planes/" + name (one per file in assets/aircraft/), physics side: rigid body,
// colliders, landing gear, centre of mass and the flight model's tuning, built from the files in
// assets/aircraft/. Visual models are added by the world's content later, on the same objects.
//
// Object tree of an instance (names are part of the contract with cameras, effects and tests):
//   <name>            root, tag "Player", layer "Player": Rigidbody, PlaneScript
//     CenterOfMass    the body's centre of mass
//     Fuselage        BoxCollider, tag "PlaneCollider" (the only collider whose hits can crash)
//     Part<i>         BoxCollider, tag "Plane" (wings, tail)
//     GearVolume      BoxCollider trigger around the wheels, tag "Plane": it meets the ground at a
//                     touch-down, so the touch-down rules see the runway or the terrain
//     NoseWheel       WheelCollider, tag "PlaneWheelCollider"; PlaneScript::wheels.rotationWheel
//     MainWheel<i>    WheelCollider, tag "PlaneWheelCollider"
// Every object of the tree is on layer "Player".
#include <string>
#include <vector>

#include "content/aircraft/AircraftData.h"

class GameObject;

// Reads assets/aircraft/*.toml and defines one template per file, named by the file's `name` (and the
// two crash effect templates when nothing else defined them). Throws AircraftDataError, naming the
// file and the field, when an aircraft file is broken, two share a name or there is none; nothing is
// defined then.
void registerAircraftTemplates();

class AircraftTemplates {
  public:
    // The names of the aircraft read by registerAircraftTemplates, in the order of their file names
    // (the catalogue, progress/Vehicles, has the hangar's order).
    static std::vector<std::string> names();

    // The tuning read by registerAircraftTemplates, or nullptr for an unknown name.
    static const AircraftData* data(const std::string& name);
    // Builds an aircraft from its data in the current world (inside a template build).
    static GameObject* build(const AircraftData& data);

    static constexpr const char* kWaterCrashEffect = "Other/WaterCrashEffect";
    static constexpr const char* kCrashEffect = "Other/CrashEffect";
};
