#pragma once
// A home in the free-flight world that can be bought and used to save the aircraft's position. The
// home component derives from it; a home is known by its scene object's name.
#include "platform/Component.h"

class HomePosition : public Component {
  public:
    int price = 0;  // dollars, set in the scene

    // Applies the owned or for-sale look and radar tag (again after a purchase).
    virtual void setup() {}
    // Switches the trigger off during a contract and on again in any other mode (the game manager
    // calls it on every change into and out of a contract, so no home reacts in between).
    virtual void followContract() {}
};
