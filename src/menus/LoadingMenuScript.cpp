/*
 * Chooses the loading page's title and content from GameManager at the moment it is enabled. The
 * game mode and level must therefore be set before the page is switched on, as later changes are
 * not picked up.
 */
#include "menus/LoadingMenuScript.h"

#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"
#include "progress/Level.h"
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
    if (title) {
        const GameManager& game = GameManager::instance();
        // A mission or training mode without a level falls through to the last branch and is
        // titled "FREE FLIGHT".
        if (isTrainingOrMission() && game.currentLevel)
            title->text = game.currentLevel->name;
        else if (game.gameMode == GameManager::GameMode::Try)
            title->text = "TEST FLIGHT";
        else
            title->text = "FREE FLIGHT";
    }
    if (isFreeOrTry() && freeOrTryPage) freeOrTryPage->setActive(true);
    if (isTrainingOrMission() && trainingOrMissionPage) trainingOrMissionPage->setActive(true);
}
