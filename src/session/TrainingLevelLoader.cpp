/*
 * awake() switches all three containers off, looks up the lesson, then switches on the container
 * whose group name matches and hands that group's lesson list to activateLevel(). Outside training
 * mode it changes nothing.
 */
#include "session/TrainingLevelLoader.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "progress/Level.h"
#include "progress/TrainingLevels.h"
#include "session/GameManager.h"

namespace {
void setActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.get()) o->setActive(active);
}
}  // namespace

void TrainingLevelLoader::activateLevel(const std::vector<Ref<GameObject>>& levelContainer, int id) {
    // A negative id, one past the end and an empty reference all become null here, so one check
    // covers them; in a list of 4, id 4 gives null.
    GameObject* lesson =
        id >= 0 && id < int(levelContainer.size()) ? levelContainer[size_t(id)].get() : nullptr;
    if (!lesson) {
        Log::error("no content for training lesson {} of group \"{}\"", id,
                   TrainingLevels::instance().getGroup());
        return;
    }
    lesson->setActive(true);
}

void TrainingLevelLoader::awake() {
    GameManager& game = GameManager::instance();
    if (game.gameMode != GameManager::GameMode::Training) return;
    // Off before the lesson is looked up, so with no lesson all three stay off instead of keeping
    // whatever state they had.
    setActive(takeoffLevelContainer, false);
    setActive(flightLevelContainer, false);
    setActive(landingLevelContainer, false);
    // The lesson first: with none chosen it selects the group it falls back to.
    const Level* level = game.getCurrentLevel();
    const std::string group = TrainingLevels::instance().getGroup();
    if (!level) return;
    setActive(takeoffLevelContainer, group == "TAKEOFF");
    setActive(flightLevelContainer, group == "FLIGHT");
    setActive(landingLevelContainer, group == "LANDING");
    if (group == "FLIGHT")
        activateLevel(flightLevels, level->id);
    else if (group == "TAKEOFF")
        activateLevel(takeoffLevels, level->id);
    else if (group == "LANDING")
        activateLevel(landingLevels, level->id);
}
