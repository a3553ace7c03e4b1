#pragma once
// The training page "Training": three tabs (TAKE-OFF, FLIGHT, LANDING), the selected one underlined in
// gold, over the group's four lessons as rows: the lesson's number and shield (gold when passed), the
// group's name and the task, and a start button coloured by the lesson's state (AGAIN red for a passed
// one, START green for the open one, LOCKED grey above it).
class MainMenuController;
class GameObject;
class Transform;

class TrainingMenuView {
  public:
    static GameObject* build(Transform* parent, MainMenuController& controller);
};
