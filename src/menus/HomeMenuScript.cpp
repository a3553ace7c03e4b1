/*
 * Fills the home page from the player's progress, the level catalogues and the day model, and
 * turns a go button's click into a page change. The mission and free-flight refreshes repeat by
 * name, so the constructor has to expose them first; the training refresh is called directly.
 * TrainingLevels holds one selected group, which both the training refresh and a training click
 * change, so code that reads lessons by index must select its group first.
 */
#include "menus/HomeMenuScript.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "flight/InputManager.h"
#include "menus/MainMenuController.h"
#include "menus/PageFields.h"
#include "menus/ProgressBarScript.h"
#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "progress/Level.h"
#include "progress/Levels.h"
#include "progress/PlayerModel.h"
#include "progress/TimerUtil.h"
#include "progress/TrainingLevels.h"
#include "session/GameManager.h"
#include "world/DayTimeModel.h"

namespace {
using PageFields::setActive;
using PageFields::setBar;
using PageFields::setText;
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    // An empty search text is found at every position, so the loop would never end.
    if (from.empty()) return s;
    // The search goes on behind the inserted text. The replacement may therefore contain the
    // searched word, as in garageText(), without being replaced again.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}
}  // namespace

HomeMenuScript::HomeMenuScript() {
    exposeMethod("updateFreeFlightContainer", &HomeMenuScript::updateFreeFlightContainer);
    exposeMethod("updateMissionContainer", &HomeMenuScript::updateMissionContainer);
}

void HomeMenuScript::onEnable() {
    invokeRepeating("updateFreeFlightContainer", 0.0f, 0.5f);
    invokeRepeating("updateMissionContainer", 0.0f, 0.5f);
    updateTrainingContainer();
    GameManager& game = GameManager::instance();
    game.currentLevel = nullptr;
    game.gameMode = GameManager::GameMode::Free;
}

void HomeMenuScript::onDisable() {
    // Shown again, the page schedules its refreshes anew.
    cancelInvoke();
}

void HomeMenuScript::update() {
    const std::string& clicked = InputManager::clickedButton;
    if (clicked.empty()) return;
    MainMenuController* menu = MainMenuController::instance();
    // Without a menu controller the click is left in place, not consumed.
    if (!menu) return;
    const char* group = nullptr;
    const char* page = nullptr;
    if (clicked == kMissionGoButton) {
        page = MainMenuController::kMission;
    } else if (clicked == kTakeoffGoButton) {
        group = "TAKEOFF";
    } else if (clicked == kFlightGoButton) {
        group = "FLIGHT";
    } else if (clicked == kLandingGoButton) {
        group = "LANDING";
    } else if (clicked == kFreeFlightGoButton) {
        // The aircraft is chosen in the shop.
        GameManager::instance().gameMode = GameManager::GameMode::Free;
        page = MainMenuController::kShop;
    } else {
        return;
    }
    // `clicked` refers to this same string and is empty from here on, so the choice has to be held
    // in group and page by now.
    InputManager::clickedButton.clear();
    if (group) {
        // Selected before the training page opens, because updateTrainingContainer() leaves
        // "LANDING" selected whichever button is pressed.
        TrainingLevels::instance().setGroup(group);
        page = MainMenuController::kTraining;
    }
    menu->openNextMenu(page);
}

void HomeMenuScript::updateMissionContainer() {
    const Levels& levels = Levels::instance();
    // An empty catalogue would give the clamp below an upper bound of -1, under its lower bound of
    // 0, which std::clamp does not allow.
    if (levels.getLevelCount() == 0) return;
    // Once every mission is won, the newest open one does not exist: the last one (won) shows.
    const int id = std::clamp(PlayerModel::instance().achievedMission(), 0, levels.getLevelCount() - 1);
    const Level* p = levels.getByIndex(id);
    if (!p) return;
    shownMission_ = id;
    // A mission without a time limit shows its good finish time instead: limit 0 and good finish
    // 90 give 90, for the text and the bar alike.
    const float t = p->gameTimeLimit > 0.0f ? p->gameTimeLimit : p->goodFinishTime;
    setText(missionTimeText, TimerUtil::timeToString(t));
    setBar(missionTimeProgressBar, t);
    DayTimeModel& day = DayTimeModel::instance();
    const int w = day.getWindPercentage(p);
    setText(missionWindText, DayTimeModel::getWindName(float(w)));
    setBar(missionWindProgressBar, float(w));
    // The separator becomes a line break, so a name such as "3 - Rings" shows "3" above "Rings".
    setText(missionType, replaceAll(p->name, " - ", "\n"));
    if (missionTypeIcon && missionTypeIcon->material) {
        switch (p->gameType) {
            case Level::GameType::FinalPosition:
                missionTypeIcon->material->mainTexture = FinalPositionIcon;
                break;
            case Level::GameType::CheckPoints:
                missionTypeIcon->material->mainTexture = CheckPointsIcon;
                break;
            case Level::GameType::RandomCheckPoints:
                missionTypeIcon->material->mainTexture = RandomCheckPointsIcon;
                break;
        }
    }
}

// Reading word by word leaves the last word in `last`, and the break goes in front of it; the
// space before it stays at the end of the first line. A one-word name gets an empty first line,
// and an empty name comes back unchanged because replaceAll() ignores an empty search text.
std::string HomeMenuScript::garageText(const std::string& homeName) {
    std::istringstream words(homeName);
    std::string word, last;
    while (words >> word) last = word;
    return replaceAll(homeName, last, "\n" + last);
}

void HomeMenuScript::updateFreeFlightContainer() {
    DayTimeModel& day = DayTimeModel::instance();
    // A null level asks the day model for the conditions outside any mission, here and in the
    // calls below.
    const int w = day.getWindPercentage(nullptr);
    setText(freeFlightWindText, DayTimeModel::getWindName(float(w)));
    setBar(freeFlightWindProgressBar, float(w));
    setText(freeFlightTimeText, day.getTimeString(nullptr));
    // The parameter is scaled by 100 for the bar, so 0.5 sets it to 50.
    setBar(freeFlightTimeProgressBar, day.getDayTimeParameter(nullptr) * 100.0f);
    setText(garageName, garageText(PlayerModel::instance().getSavedHomeName()));
    const DayTimeModel::DayType type = day.getDayType(nullptr);
    setActive(selectSun, type == DayTimeModel::DayType::SUN);
    setActive(selectCloud, type == DayTimeModel::DayType::CLOUD);
    setActive(selelctMoon, type == DayTimeModel::DayType::MOON);
}

// Walks the three groups with the same steps. With 2 lessons passed, marks 0 and 1 light up and
// the description is that of lesson 2; with 4 passed, all four marks light up and the index is
// held at 3.
void HomeMenuScript::updateTrainingContainer() {
    struct Group {
        const char* name;
        // A reference, so the table points at the page's own arrays and copies no marks.
        std::array<GameObject*, 4>& marks;
        TextMesh* description;
    };
    const Group groups[] = {{"TAKEOFF", trainingTakeoffOpenedLevels, takeoffDescription},
                            {"FLIGHT", trainingFlightOpenedLevels, flightDescription},
                            {"LANDING", trainingLandingOpenedLevels, landingDescription}};
    PlayerModel& player = PlayerModel::instance();
    TrainingLevels& training = TrainingLevels::instance();
    for (const Group& g : groups) {
        const int passed = player.getTrainingCurrentLevelByGroup(g.name);
        for (int i = 0; i < 4; ++i) setActive(g.marks[size_t(i)], i < passed);
        // getByIndex() below reads from the selected group, so the selection must come first in
        // each round.
        training.setGroup(g.name);
        // A group with every lesson passed shows its last lesson.
        if (const Level* next = training.getByIndex(std::clamp(passed, 0, 3)))
            setText(g.description, next->description);
    }
}
