#include "world/DayTimeScript.h"

#include "platform/render/TextMesh.h"
#include "session/GameManager.h"
#include "world/DayTimeModel.h"

void DayTimeScript::update() {
    TextMesh* text = timeText.get();
    if (!text) return;
    const Level* level = GameManager::instance().getCurrentLevel();
    DayTimeModel& model = DayTimeModel::instance();
    text->text = showFullDayInfo ? model.getFullInfoString(level) : model.getTimeString(level);
}
