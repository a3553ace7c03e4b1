#pragma once
// Puts the world's map picture (MapPicture) on its object's renderer the first time the object shows,
// so a scene that may never show its map does not draw the picture while it starts (the menu scene).
#include "platform/Component.h"

class MapPictureOnShow : public Component {
  protected:
    void onEnable() override;
};
