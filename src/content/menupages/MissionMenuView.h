#pragma once
// The mission page "Mission": one mission on a large card between two arrows. At the top its number
// and its three stars (gold for each star won); on the left the win rule's icon and name, the task and
// the reward; on the right the aircraft with its four ratings as named bars, the time limit, the wind
// and the sky; at the bottom one big button: START (the next mission), REPLAY (won before) or the
// padlock (not open yet).
class MainMenuController;
class GameObject;
class Transform;

class MissionMenuView {
  public:
    static GameObject* build(Transform* parent, MainMenuController& controller);
};
