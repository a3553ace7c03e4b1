#pragma once
// A home's icon on the big map (the icon object bears the home's name): the for-sale or the owned
// material, by the player's progress. It refreshes every 10 s and each time it is enabled (each
// opening of the map), so a purchase shows at once on the next look at the map. The map's pages of
// both scenes use it.
#include <array>
#include <memory>

#include "platform/Component.h"
#include "platform/render/Material.h"

class HomeMapScript : public Component {
  public:
    bool isBought = false;
    std::array<std::shared_ptr<Material>, 2> h_materials;  // 0: for sale, 1: owned

    void refresh();

  protected:
    void awake() override;
    void onEnable() override;
    void start() override;
};
