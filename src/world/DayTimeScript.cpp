#include "world/DayTimeScript.h"

#include "platform/render/TextMesh.h"
#include "world/DayTimeModel.h"
#include "world/WorldFeed.h"

void DayTimeScript::update() {
    TextMesh* text = timeText.get();
    if (!text) return;
    const Level* level = WorldFeed::current().currentLevel();
    DayTimeModel& model = DayTimeModel::instance();
    text->text = showFullDayInfo ? model.getFullInfoString(level) : model.getTimeString(level);
}
