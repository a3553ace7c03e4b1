/*
 * Passes a scene name to the current world's asynchronous load.
 */
#include "menus/SceneLoaderScript.h"

#include "platform/World.h"

void SceneLoaderScript::loadScene(const std::string& name) {
    World::current().loadSceneAsync(name);
}
