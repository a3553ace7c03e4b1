#include "session/FreeAndTryModeLoader.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MathUtil.h"
#include "progress/PlayerModel.h"
#include "progress/Registry.h"
#include "session/GameManager.h"

void FreeAndTryModeLoader::activateFreeStart() {
    if (!math::equal(PlayerModel::instance().getSavedPosition(), glm::vec3(0.0f))) return;  // a home is saved
    if (GameObject* marker = defaultFreeModeStartPosition.get())
        marker->setActive(true);
    else
        Log::error("no default free-flight start marker in the scene");
}

void FreeAndTryModeLoader::awake() {
    switch (GameManager::instance().gameMode) {
        case GameManager::GameMode::Free:
            activateFreeStart();
            return;
        case GameManager::GameMode::Try: {
            const std::string tried = Registry::getSelectedVehicle();
            for (const Ref<GameObject>& position : tryModePositions) {
                GameObject* marker = position.get();
                if (!marker) continue;
                if (marker->name() == tried)
                    marker->setActive(true);
                else
                    GameObject::destroy(marker);
            }
            return;
        }
        case GameManager::GameMode::Job:
        case GameManager::GameMode::LowFuel:
            // A restart during a contract: without a saved home the aircraft would start at (0, 1, 0)
            // over the sea, so it starts where free flight does. The loader stays, as its markers may
            // be its children.
            activateFreeStart();
            return;
        default:
            GameObject::destroy(gameObject());
            return;
    }
}
