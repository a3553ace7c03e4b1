/*
 * Picks one of two template paths by game mode and instantiates it; an empty or undefined path is
 * logged and leaves no radar.
 */
#include "session/RadarLoaderScript.h"

#include "platform/Log.h"
#include "platform/Templates.h"
#include "session/GameManager.h"

void RadarLoaderScript::awake() {
    const std::string& path =
        GameManager::instance().isMissionOrTraining() ? levelModeRadarPrefab : freeModeRadarPrefab;
    if (path.empty() || !Templates::exists(path)) {
        Log::info("no radar template \"{}\" yet; playing without a radar", path);
        return;
    }
    Templates::instantiate(path);
}
