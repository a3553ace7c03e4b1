#pragma once
// A home in the free-flight world that can be bought and used to save the aircraft's position. The
// world's home component derives from it; a home is known by its scene object's name.
#include "platform/Component.h"

class HomePosition : public Component {
  public:
    int price = 0;  // dollars, set in the scene

    // Applies the owned or for-sale look and radar tag (again after a purchase).
    virtual void setup() {}
};
