#pragma once
// The training page: the four lessons of one group, with a tab for each of the three groups. A row is
// passed (active icon, red start button: fly it again), open (the next lesson, green) or locked (grey);
// passed lessons and the open one start through MainMenuController::loadLevel, a locked one only plays
// the failure sound. The page keeps TrainingLevels' current group equal to the tab shown, so a started
// lesson and its win page use that group.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/render/Image.h"

class GameObject;
class Level;
class MeshRenderer;
class TextMesh;

class TrainingMenuScript : public Component {
  public:
    static constexpr const char* kTakeoffButton = "TrainingMenu_TakeoffButton";
    static constexpr const char* kFlightButton = "TrainingMenu_FlightButton";
    static constexpr const char* kLandingButton = "TrainingMenu_LandingButton";
    // Followed by the row's lesson index, one digit.
    static constexpr const char* kStartButtonPrefix = "TrainingMenu_StartButton";

    struct TrainingTabs {
        TextMesh* name = nullptr;
        TextMesh* comment = nullptr;
        MeshRenderer* startButton = nullptr;
        MeshRenderer* mainIcon = nullptr;
        TextMesh* startLabel = nullptr;  // the start button's word for the row's state; optional
    };

    std::string activeGroupName = "TAKEOFF";
    std::map<std::string, int> tabIndex;
    std::vector<GameObject*> tabSelectedIcons;  // in the order of tabIndex
    std::shared_ptr<Image> redButton, greyButton, greenButton, activeIcon, unactiveIcon;
    std::vector<TrainingTabs> trainingTabs;  // rows 0 to 3

    TrainingMenuScript();
    void setTab();
    void setContainer(const Level& level, int index, int currentLevelIndex);
    // The lesson index a start button's name stands for: its last character as a digit, else 0.
    static int lessonIndex(const std::string& buttonName);

  protected:
    void onEnable() override;
    void update() override;

  private:
    void selectTab(const char* group);
    void start(int lesson);
};
