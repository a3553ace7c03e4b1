#pragma once
// The take-a-job page: one row per contract of the job position (title, pay at the aircraft's
// multiplier, a GO button named after the contract) and CLOSE.
class GameMenuController;
class Transform;

class TakeJobMenuView {
  public:
    static constexpr int kRows = 4;  // the most contracts a job position may offer
    static void build(Transform* parent, GameMenuController& controller);
};
