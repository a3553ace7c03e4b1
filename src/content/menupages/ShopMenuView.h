#pragma once
// The shop page "Shop": the aircraft large on its turning stand in the middle (the plane camera's view
// behind the page), its name between the two arrows below it, its four ratings as named bars on the
// left with today's flying conditions under them, and on the right either OWNED with the big FLY
// button, or the price with BUY (or the padlock button when the money is short or the aircraft is still
// time-locked, with the time left) and TEST FLIGHT. The side columns keep to the screen's edges, so the
// stand stays clear on every shape. Also sets up the menu world's controller (the models and cameras).
class MainMenuController;
class GameObject;
class Transform;

class ShopMenuView {
  public:
    static GameObject* build(Transform* parent, MainMenuController& controller);
};
