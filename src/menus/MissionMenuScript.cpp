/*
 * Fills the mission page and starts the mission it shows. currentLevelId is an index into Levels;
 * onEnable sets it from the player's progress, the arrows move it, and setMission loads that
 * level, writes it to GameManager and fills the fields. updateTime repaints the time, daylight and
 * wind part twice a second while the page is on. A start click is checked against the progress and
 * handed to MainMenuController.
 */
#include "menus/MissionMenuScript.h"

#include <algorithm>

#include "flight/InputManager.h"
#include "menus/MainMenuController.h"
#include "menus/PageFields.h"
#include "menus/ProgressBarScript.h"
#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "progress/Levels.h"
#include "progress/PlayerModel.h"
#include "progress/TimerUtil.h"
#include "progress/Vehicles.h"
#include "session/GameManager.h"
#include "session/SessionSounds.h"
#include "world/DayTimeModel.h"

namespace {
using PageFields::setActive;
using PageFields::setBar;
using PageFields::setText;
}  // namespace

MissionMenuScript::MissionMenuScript() {
    exposeMethod("updateTime", &MissionMenuScript::updateTime);
}

// Opens on the next mission to win, or on the last one when all are won: 12 achieved of 12 gives
// index 11. The early return matters because clamp needs its upper bound to be no less than its
// lower.
int MissionMenuScript::openingMission(int achieved, int count) {
    if (count <= 0) return 0;
    return std::clamp(achieved, 0, count - 1);
}

// Takes the text after the first dash, trims it and puts each word on its own line: "3 - Night
// Landing" becomes "Night" above "Landing". A name without a dash is used whole.
std::string MissionMenuScript::missionType(const std::string& name) {
    const size_t dash = name.find('-');
    std::string rest = dash == std::string::npos ? name : name.substr(dash + 1);
    const size_t first = rest.find_first_not_of(' ');
    const size_t last = rest.find_last_not_of(' ');
    // Text that is empty or all spaces has no first character to find, and substr would throw on
    // that position.
    rest = first == std::string::npos ? std::string() : rest.substr(first, last - first + 1);
    std::replace(rest.begin(), rest.end(), ' ', '\n');
    return rest;
}

void MissionMenuScript::onEnable() {
    levelCount = Levels::instance().getLevelCount();
    currentLevelId = openingMission(PlayerModel::instance().achievedMission(), levelCount);
    setMission();
    invokeRepeating("updateTime", 0.0f, 0.5f);
}

void MissionMenuScript::onDisable() {
    // Pairs with the repeat started in onEnable, so reopening the page does not leave an older one
    // running beside the new one.
    cancelInvoke("updateTime");
}

void MissionMenuScript::setMission() {
    currentLevel = Levels::instance().getByIndex(currentLevelId);
    // With no level at this index the fields and GameManager keep their previous contents.
    if (!currentLevel) return;
    const Level& level = *currentLevel;
    GameManager& game = GameManager::instance();
    // Browsing alone already changes GameManager, before any start; a later free or test flight
    // has to clear the level again.
    game.gameMode = GameManager::GameMode::Mission;
    game.currentLevel = currentLevel;

    setText(planeNameText, level.vehicleName);
    // Ratings are scaled to the bars' percentages, 0.8 becoming 80. For an aircraft missing from
    // the catalogue the bars keep their last values.
    if (const Vehicle* v = Vehicles::instance().getByName(level.vehicleName)) {
        setBar(controlsProgress, v->controls * 100.0f);
        setBar(powerProgress, v->engine * 100.0f);
        setBar(brakeProgress, v->brakes * 100.0f);
        setBar(speedProgress, v->speed * 100.0f);
    }
    updateTime();
    // Ids count from 0, the page from 1.
    setText(missionNumberText, std::to_string(level.id + 1));
    setText(priceText, std::to_string(level.moneyAward) + "$");
    setText(descriptionText, level.description);
    // A mission without a hint writes an empty text, otherwise the previous mission's hint would
    // remain.
    setText(startText, level.hintMessage1.value_or(""));
    setText(missionTypeText, missionType(level.name));
    if (missionTypeIcon && missionTypeIcon->material) {
        missionTypeIcon->material->mainTexture =
            level.gameType == Level::GameType::CheckPoints         ? CheckPointsIcon
            : level.gameType == Level::GameType::RandomCheckPoints ? RandomCheckPointsIcon
                                                                   : FinalPositionIcon;
    }
    const int achieved = PlayerModel::instance().achievedMission();
    // Exactly one of the three applies. With 3 achieved, index 2 shows the red button for a
    // replay, 3 the normal start and 4 the lock.
    setActive(startButton, currentLevelId == achieved);
    setActive(redStartButton, currentLevelId < achieved);
    setActive(lockedButton, currentLevelId > achieved);
    const int stars = PlayerModel::instance().getStars(level.id);
    // Switches every star on or off, so none is left lit from the mission shown before: 2 stars
    // light entries 0 and 1.
    for (size_t i = 0; i < starArray.size(); ++i) setActive(starArray[i], int(i) < stars);
}

void MissionMenuScript::updateTime() {
    if (!currentLevel) return;
    const Level& level = *currentLevel;
    // A mission without a time limit shows its good finish time instead. The bar below gets this
    // same number, not a percentage.
    const float t = level.gameTimeLimit > 0.0f ? level.gameTimeLimit : level.goodFinishTime;
    setText(timerText, TimerUtil::timeToString(t));
    setBar(timeProgress, t);
    DayTimeModel& day = DayTimeModel::instance();
    const DayTimeModel::DayType type = day.getDayType(currentLevel);
    setActive(sunSelector, type == DayTimeModel::DayType::SUN);
    setActive(cloudSelector, type == DayTimeModel::DayType::CLOUD);
    setActive(moonSelector, type == DayTimeModel::DayType::MOON);
    setText(windText, DayTimeModel::getWindName(float(level.windPercent)));
    setBar(windProgress, float(level.windPercent));
}

void MissionMenuScript::step(int by) {
    if (levelCount <= 0) return;
    // Wraps at both ends: with 5 missions, going left from 0 gives -1, then 4. Adding the count is
    // needed because % keeps the minus sign. Locked missions can be browsed too.
    currentLevelId = ((currentLevelId + by) % levelCount + levelCount) % levelCount;
    setMission();
    SessionSounds::current().playSound(SessionSounds::buttonClick3);
}

void MissionMenuScript::update() {
    // Copied because the branches clear the original. The menu controller has no branch for these
    // names, so it leaves them for this page.
    const std::string clicked = InputManager::clickedButton;
    if (clicked == kStartButton || clicked == kRedStartButton) {
        InputManager::clickedButton.clear();
        // Only a mission that is open (or won before) starts, whatever reached the button.
        if (!currentLevel || currentLevelId > PlayerModel::instance().achievedMission()) {
            SessionSounds::current().playSound(SessionSounds::buttonClickFail);
            return;
        }
        GameManager::instance().gameMode = GameManager::GameMode::Mission;
        if (MainMenuController* menu = MainMenuController::instance())
            menu->loadLevel(GameManager::GameMode::Mission, currentLevel);
        SessionSounds::current().playSound(SessionSounds::buttonClick);
    } else if (clicked == kRightArrowButton) {
        InputManager::clickedButton.clear();
        step(1);
    } else if (clicked == kLeftArrowButton) {
        InputManager::clickedButton.clear();
        step(-1);
    }
}
