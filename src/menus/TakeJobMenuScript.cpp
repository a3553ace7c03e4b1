/*
 * Copies the current job position's contracts into the page's rows whenever it is enabled.
 */
#include "menus/TakeJobMenuScript.h"

#include "menus/JobMenuItem.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "session/GameManager.h"
#include "session/JobPosition.h"

void TakeJobMenuScript::onEnable() {
    const JobPosition* position = GameManager::instance().currentJobPosition.get();
    // A named empty list gives the reference below something to bind to; without a position every
    // row is then emptied.
    const std::vector<Job> none;
    const std::vector<Job>& jobs = position ? position->jobs : none;
    // Without a position jobs is empty, so this is never true and position is not dereferenced.
    if (jobs.size() > jomMenuItems.size())
        Log::warn("job position \"{}\" offers {} contracts; the page shows the first {}",
                  position->gameObject()->name(), jobs.size(), jomMenuItems.size());
    for (size_t i = 0; i < jomMenuItems.size(); ++i) {
        if (!jomMenuItems[i]) continue;
        if (i < jobs.size())
            jomMenuItems[i]->setupItem(jobs[i]);
        else
            jomMenuItems[i]->setupItem();
    }
}
