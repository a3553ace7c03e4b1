#pragma once
// The entry of the game scene: when created it begins the play (GameManager::awakeGame), and 0.01 s
// after its first frame it creates the aircraft from its template "Planes/" + name at the active start
// marker (2 m above it, turned like it), or 1 m above the saved free-flight position.
//
// A missing template falls back to the default aircraft; when that is missing too the menu scene is
// loaded, as a play without an aircraft is a dead end.
#include <string>

#include "platform/Component.h"

class SelectedVehicleLoaderScript : public Component {
  public:
    SelectedVehicleLoaderScript();

    std::string currentVehicleName;  // the aircraft loadVehicle created

    void loadVehicle();
    // The selected aircraft; stores and returns the default one when none is selected.
    std::string safeGetSelectedVehicleName();

  protected:
    void awake() override;
    void start() override;
};
