#pragma once
// The behaviour on an aircraft's visual model, added by AircraftTemplates::build after the model: the
// control surfaces, cockpit stick, propellers and gear move with the control state, the fighter's
// afterburner lights with its sound, wing-tip trails follow PlaneScript::wingTrails, and the root gets
// the camera switcher (chase, "CamCockpit", "CamBack"), the pilot's warnings and the ambient flight
// sounds. Parts are found by the names AircraftModels gives them; a part the model lacks is skipped.
struct AircraftData;
class GameObject;

class AircraftRig {
  public:
    static constexpr const char* kTrailLeft = "TrailLeft";
    static constexpr const char* kTrailRight = "TrailRight";

    static void attach(GameObject* root, const AircraftData& data);
};
