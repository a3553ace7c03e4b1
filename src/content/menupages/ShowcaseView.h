#pragma once
// The shop's hangar (the slide-in showcase): in the world, a stand of its own high over the sea south
// of the menu's flight, with one slot per catalogue aircraft (named like it, its model built when first
// shown, turning slowly, sliding up through the stand when shown and down when hidden) and its own
// camera; on the shop page, the "Showcase" view over it: the name, the four ratings as bars that grow
// with the rating, and the details panel (price and BUY, the padlock and the time left of a time-locked
// aircraft, or OWNED and FLY), the arrows and the way back to the list.
class GameObject;
class Transform;

class ShowcaseView {
  public:
    static constexpr const char* kHangarName = "Hangar";
    static constexpr const char* kCameraName = "HangarCamera";

    // Builds the hangar in the world and its view under `shopPage`; `listView` is the shop's own view,
    // hidden while the hangar is shown. Returns the view (inactive).
    static GameObject* build(Transform* shopPage, GameObject* listView);
};
