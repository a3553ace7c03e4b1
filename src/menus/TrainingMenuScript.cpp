/*
 * Shows one group of lessons and starts the one clicked. The group name drives everything:
 * enabling takes it from TrainingLevels, a tab click replaces it, and setTab() writes it back and
 * refills the rows. The player's progress in that group is a single number, compared with a row's
 * index both when the row is drawn and again when its button is clicked. Clicks arrive by polling
 * the shared button name.
 */
#include "menus/TrainingMenuScript.h"

#include "flight/InputManager.h"
#include "menus/MainMenuController.h"
#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "progress/Level.h"
#include "progress/PlayerModel.h"
#include "progress/TrainingLevels.h"
#include "session/GameManager.h"
#include "session/SessionSounds.h"

namespace {
void setTexture(MeshRenderer* r, const std::shared_ptr<Image>& image) {
    if (r && r->material) r->material->mainTexture = image;
}
}  // namespace

TrainingMenuScript::TrainingMenuScript() : tabIndex{{"TAKEOFF", 0}, {"FLIGHT", 1}, {"LANDING", 2}} {}

// "TrainingMenu_StartButton2" gives 2. The empty case is handled first because back() needs at
// least one character.
int TrainingMenuScript::lessonIndex(const std::string& buttonName) {
    if (buttonName.empty()) return 0;
    const char c = buttonName.back();
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

void TrainingMenuScript::onEnable() {
    activeGroupName = TrainingLevels::instance().getGroup();
    setTab();
}

void TrainingMenuScript::setTab() {
    TrainingLevels& training = TrainingLevels::instance();
    // Set before the lessons are fetched: getByIndex() is given only an index, not a group.
    training.setGroup(activeGroupName);
    // All icons go off before one goes on; a group missing from tabIndex leaves none lit.
    for (GameObject* icon : tabSelectedIcons)
        if (icon) icon->setActive(false);
    auto tab = tabIndex.find(activeGroupName);
    if (tab != tabIndex.end() && tab->second < int(tabSelectedIcons.size()) &&
        tabSelectedIcons[size_t(tab->second)])
        tabSelectedIcons[size_t(tab->second)]->setActive(true);
    // The number of lessons passed is also the index of the open one. With 2, rows 0 and 1 read
    // AGAIN, row 2 START and row 3 LOCKED.
    const int passed = PlayerModel::instance().getTrainingCurrentLevelByGroup(activeGroupName);
    for (int i = 0; i < 4; ++i)
        if (const Level* lesson = training.getByIndex(i)) setContainer(*lesson, i, passed);
}

void TrainingMenuScript::setContainer(const Level& level, int index, int currentLevelIndex) {
    // A page built with fewer rows than lessons skips the surplus.
    if (index < 0 || index >= int(trainingTabs.size())) return;
    TrainingTabs& row = trainingTabs[size_t(index)];
    if (row.name) row.name->text = level.title.value_or("");
    if (row.comment) row.comment->text = level.description;
    const char* word = "";
    if (index < currentLevelIndex) {
        setTexture(row.mainIcon, activeIcon);
        setTexture(row.startButton, redButton);
        word = "AGAIN";
    } else if (index == currentLevelIndex) {
        setTexture(row.mainIcon, unactiveIcon);
        setTexture(row.startButton, greenButton);
        word = "START";
    } else {
        setTexture(row.mainIcon, unactiveIcon);
        setTexture(row.startButton, greyButton);
        word = "LOCKED";
    }
    if (row.startLabel) row.startLabel->text = word;
}

void TrainingMenuScript::selectTab(const char* group) {
    // Consumed here so that the next frame does not select the tab and play the sound again.
    InputManager::clickedButton.clear();
    activeGroupName = group;
    setTab();
    SessionSounds::current().playSound(SessionSounds::buttonClick3);
}

void TrainingMenuScript::start(int lesson) {
    TrainingLevels& training = TrainingLevels::instance();
    const int passed = PlayerModel::instance().getTrainingCurrentLevelByGroup(activeGroupName);
    const Level* level = training.getByIndex(lesson);
    // Equality is allowed, since that is the open lesson: with 1 passed, lessons 0 and 1 start and
    // 2 is refused. An index without a lesson is refused too.
    if (lesson > passed || !level) {
        SessionSounds::current().playSound(SessionSounds::buttonClickFail);
        return;
    }
    GameManager::instance().gameMode = GameManager::GameMode::Training;
    if (MainMenuController* menu = MainMenuController::instance())
        menu->loadLevel(GameManager::GameMode::Training, level);
    SessionSounds::current().playSound(SessionSounds::buttonClick);
}

void TrainingMenuScript::update() {
    const std::string clicked = InputManager::clickedButton;
    // For the start buttons, rfind() with position 0 can match only at the very beginning, which
    // makes it a prefix test; the digit after the prefix picks the lesson.
    if (clicked == kTakeoffButton)
        selectTab("TAKEOFF");
    else if (clicked == kFlightButton)
        selectTab("FLIGHT");
    else if (clicked == kLandingButton)
        selectTab("LANDING");
    else if (clicked.rfind(kStartButtonPrefix, 0) == 0)
        start(lessonIndex(clicked));
}
