#pragma once
// On the shop page: opens its hangar (the slide-in showcase) when "ShopMenu_HangarButton" is clicked.
// The hangar's own script cannot listen for it, being switched off until then.
#include "platform/Component.h"

class GameObject;

class ShowcaseOpener : public Component {
  public:
    GameObject* showcase = nullptr;

  protected:
    void update() override;
};
