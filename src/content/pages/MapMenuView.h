#pragma once
// The big map page: the picture of the world with the islands' names, the aircraft's marker
// (BigMapPlayerScript) and its own BACK button, which returns to the pause page.
#include <memory>

#include "platform/render/Image.h"

class GameMenuController;
class Transform;

class MapMenuView {
  public:
    // The map's picture, title and marker (BigMapPlayerScript: the aircraft, or with none the place
    // the next free flight starts from) on the page `page`; the page brings its own way back.
    // `drawOnShow`: the picture is drawn when the page first shows, not while the scene is built.
    static void buildMap(Transform* page, std::shared_ptr<Image> markerImage, bool drawOnShow = false);
    static void build(Transform* parent, GameMenuController& controller);
};
