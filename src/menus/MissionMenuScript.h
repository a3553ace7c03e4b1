#pragma once
// The mission page: one mission at a time, opening on the newest open one (on the last mission once
// every mission is won), with arrows through all thirty. It shows the mission's number, win rule and
// its icon, task, reward, aircraft and its four ratings, time of day, wind, time limit and the stars
// won, and exactly one of the start button (the newest open mission), the red start button (a mission
// won before, to replay) and the lock (a mission whose previous one is not won yet). Browsing writes the
// shown mission into GameManager; a start goes through MainMenuController::loadLevel.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/render/Image.h"

class GameObject;
class Level;
class MeshRenderer;
class ProgressBarScript;
class TextMesh;

class MissionMenuScript : public Component {
  public:
    static constexpr const char* kStartButton = "MissionMenu_StartButton";
    static constexpr const char* kRedStartButton = "MissionMenu_RedStartButton";
    static constexpr const char* kRightArrowButton = "MissionMenu_RightArrowButton";
    static constexpr const char* kLeftArrowButton = "MissionMenu_LeftArrowButton";

    TextMesh* missionNumberText = nullptr;
    TextMesh* priceText = nullptr;
    TextMesh* missionTypeText = nullptr;
    TextMesh* descriptionText = nullptr;
    TextMesh* planeNameText = nullptr;
    TextMesh* timerText = nullptr;
    TextMesh* windText = nullptr;
    TextMesh* startText = nullptr;
    TextMesh* goodLuckText = nullptr;  // not driven
    ProgressBarScript* controlsProgress = nullptr;
    ProgressBarScript* brakeProgress = nullptr;
    ProgressBarScript* speedProgress = nullptr;
    ProgressBarScript* powerProgress = nullptr;
    ProgressBarScript* timeProgress = nullptr;
    ProgressBarScript* windProgress = nullptr;
    GameObject* sunSelector = nullptr;
    GameObject* moonSelector = nullptr;
    GameObject* cloudSelector = nullptr;
    GameObject* startButton = nullptr;
    GameObject* redStartButton = nullptr;
    GameObject* lockedButton = nullptr;
    std::vector<GameObject*> starArray;
    std::shared_ptr<Image> CheckPointsIcon, RandomCheckPointsIcon, FinalPositionIcon;
    MeshRenderer* missionTypeIcon = nullptr;

    int currentLevelId = 0;
    int levelCount = 0;
    const Level* currentLevel = nullptr;

    MissionMenuScript();
    void setMission();
    void updateTime();
    // The win rule's words of a mission name, one a line ("17 - Random CheckPoints" ->
    // "Random\nCheckPoints").
    static std::string missionType(const std::string& name);
    // The mission the page opens on for `achieved` missions won of `count`: the newest open one, or the
    // last once every one is won.
    static int openingMission(int achieved, int count);

  protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    void step(int by);
};
