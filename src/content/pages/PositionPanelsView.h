#pragma once
// The small panels of free flight over the flight display: at a job position "TAKE A JOB" and the pay
// of a delivered contract on the right; at a home "BUY" with its price or "SAVE HERE" on the left. Each
// hides itself after the controller's showing time.
class GameMenuController;
class Transform;

class PositionPanelsView {
  public:
    static void build(Transform* gameUI, GameMenuController& controller);
};
