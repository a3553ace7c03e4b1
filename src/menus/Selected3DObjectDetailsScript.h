#pragma once
// The slide-in showcase's details panel for the registry's selected aircraft: its name; a time-locked
// aircraft shows the locked panel with the time left; else an owned (or free) one the use panel, and
// one not owned the locked panel with its price and the buy panel. Every field is optional.
//
// The panel is set up again whenever what it shows would change: another selection, a purchase (in
// whatever order the frame's components handle the buy click), or the end of the time lock. The time
// left never reads below 00:00.
#include <string>

#include "platform/Component.h"

class GameObject;
class TextMesh;
class Vehicle;

class Selected3DObjectDetailsScript : public Component {
  public:
    TextMesh* title = nullptr;
    TextMesh* price = nullptr;
    TextMesh* lockedTimer = nullptr;
    GameObject* buyPanel = nullptr;
    GameObject* usePanel = nullptr;
    GameObject* lockedPanel = nullptr;
    GameObject* lockedTimerPanel = nullptr;
    std::string currentVehicleName;
    Vehicle* currentVehicle = nullptr;

    void setup();
    static void safeSetActive(GameObject* object, bool active);
    static void safeSetText(TextMesh* text, const std::string& value);

  protected:
    void onEnable() override;
    void start() override;
    void update() override;

  private:
    // What the panel was set up for: the aircraft's ownership and lock then.
    bool shownOwned_ = false;
    bool shownLocked_ = false;
};
