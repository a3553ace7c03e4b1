#pragma once
// The home page: the pilot bar (rank badge and name) under the header, and three containers side by
// side, each with its go button: the next mission (number and type, win-rule icon, time limit and wind
// bars), training (a card per group with its passed-lesson marks and next lesson, the card itself the
// group's go button) and free flight (time of day with the day-type icon, wind, the garage the next
// free flight starts from). Fits a 4:3 screen; wider screens leave the landscape on either side.
class MainMenuController;
class Transform;

class HomeMenuView {
  public:
    static void build(Transform* parent, MainMenuController& controller);
};
