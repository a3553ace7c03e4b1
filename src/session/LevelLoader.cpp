/*
 * Uses the current level's id as an index into the collected mission objects and activates that
 * one object.
 */
#include "session/LevelLoader.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "progress/Level.h"
#include "session/GameManager.h"
#include "session/LevelScript.h"

void LevelLoader::awake() {
    GameManager& game = GameManager::instance();
    if (game.gameMode != GameManager::GameMode::Mission) return;
    // True includes inactive objects: the missions are stored inactive, so without it the list
    // would miss them.
    levels = gameObject()->getComponentsInChildren<LevelScript>(true);
    const Level* level = game.getCurrentLevel();
    if (!level) return;
    if (level->id < 0 || level->id >= int(levels.size())) {
        Log::error("no content for mission \"{}\" (id {}); the scene holds {} missions", level->name,
                   level->id, levels.size());
        return;
    }
    levels[size_t(level->id)]->gameObject()->setActive(true);
}
