#pragma once
// The home page: the three ways to play side by side, each with its go button.
//   - the next mission: its name (number above type), win-rule icon, time limit and wind;
//   - training: the passed-lesson marks of each group (take-off, flight, landing) and the description
//     of each group's next lesson;
//   - free flight: the time of day, the wind, the day type and the home (garage) the next free flight
//     starts from.
// Each time it shows, the mission and free-flight containers refresh at once and then every 0.5 s of
// game time (until it hides), the training container once, and GameManager goes back to free flight
// without a level, so a mode chosen on another page never leaks into the next start.
//
// Once every mission is won the mission container shows the last mission (won), never a missing one.
#include <array>
#include <memory>

#include "platform/Component.h"
#include "platform/render/Image.h"

class GameObject;
class MeshRenderer;
class ProgressBarScript;
class TextMesh;

class HomeMenuScript : public Component {
  public:
    static constexpr const char* kMissionGoButton = "HomeMenu_MissonGoButton";
    static constexpr const char* kTakeoffGoButton = "HomeMenu_TrainingTakeoffGoButton";
    static constexpr const char* kFlightGoButton = "HomeMenu_TrainingFlightGoButton";
    static constexpr const char* kLandingGoButton = "HomeMenu_TrainingLandingGoButton";
    static constexpr const char* kFreeFlightGoButton = "HomeMenu_FreeFlightGoButton";

    // Mission container.
    ProgressBarScript* missionTimeProgressBar = nullptr;
    ProgressBarScript* missionWindProgressBar = nullptr;
    TextMesh* missionTimeText = nullptr;
    TextMesh* missionWindText = nullptr;
    TextMesh* missionType = nullptr;
    MeshRenderer* missionTypeIcon = nullptr;
    std::shared_ptr<Image> CheckPointsIcon, RandomCheckPointsIcon, FinalPositionIcon;
    // Free-flight container.
    ProgressBarScript* freeFlightTimeProgressBar = nullptr;
    ProgressBarScript* freeFlightWindProgressBar = nullptr;
    TextMesh* freeFlightTimeText = nullptr;
    TextMesh* freeFlightWindText = nullptr;
    TextMesh* garageName = nullptr;
    GameObject* selectSun = nullptr;
    GameObject* selectCloud = nullptr;
    GameObject* selelctMoon = nullptr;
    // Training container: the marks of passed lessons 0 to 3 of each group.
    TextMesh* takeoffDescription = nullptr;
    TextMesh* flightDescription = nullptr;
    TextMesh* landingDescription = nullptr;
    std::array<GameObject*, 4> trainingTakeoffOpenedLevels{};
    std::array<GameObject*, 4> trainingFlightOpenedLevels{};
    std::array<GameObject*, 4> trainingLandingOpenedLevels{};

    HomeMenuScript();

    void updateFreeFlightContainer();
    void updateMissionContainer();
    void updateTrainingContainer();

    // The catalogue id of the mission the mission container shows; -1 before it first refreshed.
    int shownMission() const { return shownMission_; }
    // A home name with its last word on a second line ("Capital Island": "Capital " above "Island").
    static std::string garageText(const std::string& homeName);

  protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    int shownMission_ = -1;
};
