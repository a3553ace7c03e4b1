#pragma once
// The hangar: the shop's slide-in showcase, opened from the shop ("ShopMenu_HangarButton") over its
// list. It shows the shop's aircraft first, in front of its own camera on a stand of its own (the
// models slide in and out there, so it stands still in the world), with the details panel and the
// rating bars following the registry's selected aircraft. "Showcase_FlyButton" flies an owned one in
// free flight; "Showcase_CloseButton" goes back to the list. While it is shown the list is hidden and
// the hangar's camera replaces the plane camera; closed it gives the plane camera back (closed with the
// whole shop page, the shop switches to the world camera).
#include "platform/Component.h"

class Camera;
class GameObject;
class Menu3DObjectSelectorController;

class ShowcasePageScript : public Component {
  public:
    static constexpr const char* kOpenButton = "ShopMenu_HangarButton";
    static constexpr const char* kCloseButton = "Showcase_CloseButton";
    static constexpr const char* kFlyButton = "Showcase_FlyButton";

    Camera* showcaseCamera = nullptr;
    GameObject* listView = nullptr;  // the shop's own view, hidden while the hangar is shown
    Menu3DObjectSelectorController* selector = nullptr;

  protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;
};
