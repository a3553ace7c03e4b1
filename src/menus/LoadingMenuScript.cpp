#include "menus/LoadingMenuScript.h"

#include "platform/GameObject.h"
#include "session/GameManager.h"

bool LoadingMenuScript::isFreeOrTry() {
    const GameManager::GameMode mode = GameManager::instance().gameMode;
    return mode == GameManager::GameMode::Free || mode == GameManager::GameMode::Try;
}

bool LoadingMenuScript::isTrainingOrMission() {
    const GameManager::GameMode mode = GameManager::instance().gameMode;
    return mode == GameManager::GameMode::Training || mode == GameManager::GameMode::Mission;
}

void LoadingMenuScript::onEnable() {
    if (isFreeOrTry() && freeOrTryPage) freeOrTryPage->setActive(true);
    if (isTrainingOrMission() && trainingOrMissionPage) trainingOrMissionPage->setActive(true);
}
