/*
 * Pulls the time from the shared DayTimeModel for the feed's current level each frame, so a level
 * change shows without any notification.
 */
#include "world/DayTimeScript.h"

#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"
#include "world/DayTimeModel.h"
#include "world/WorldFeed.h"

DayTimeScript* DayTimeScript::attachTo(TextMesh* text, bool showFullDayInfo) {
    if (!text) return nullptr;
    auto* script = text->gameObject()->addComponent<DayTimeScript>();
    script->timeText = text;
    script->showFullDayInfo = showFullDayInfo;
    script->refresh();
    return script;
}

void DayTimeScript::update() {
    refresh();
}

void DayTimeScript::refresh() {
    TextMesh* text = timeText.get();
    if (!text) return;
    const Level* level = WorldFeed::current().currentLevel();
    DayTimeModel& model = DayTimeModel::instance();
    // Without a level or fixed wind, the full line also advances the shared wind by one step.
    text->text = showFullDayInfo ? model.getFullInfoString(level) : model.getTimeString(level);
}
