/*
 * Connects the SettingsRows table to the page: a clicked button name is looked up in the table,
 * the row stores the choice, and the row's mark starts to slide. marks runs parallel to the rows
 * by index, and all rows share one slide, held in thisTransform, destination and isSelectLerp. The
 * clocks are rewritten every frame.
 */
#include "menus/SettingsMenuScript.h"

#include <cstdio>

#include "flight/InputManager.h"
#include "menus/SettingsRows.h"
#include "platform/Transform.h"
#include "platform/datetime/Clock.h"
#include "platform/render/TextMesh.h"
#include "services/NativeController.h"
#include "session/SessionSounds.h"
#include "world/DayTimeModel.h"

void SettingsMenuScript::onEnable() {
    placeMarks();
}

void SettingsMenuScript::placeMarks() {
    const std::vector<SettingsRow>& rows = SettingsRows::all();
    // Stops at the shorter list, so a layout with fewer marks than rows still works.
    for (size_t r = 0; r < rows.size() && r < marks.size(); ++r) {
        const RowMarks& m = marks[r];
        const int i = rows[r].current();
        if (!m.icon || i < 0 || size_t(i) >= m.positions.size()) continue;
        m.icon->setLocalPosition(m.positions[size_t(i)]);
        // This mark was the last to slide and now stands at its stored choice, so an unfinished
        // slide must end here or it would pull the mark towards the old destination.
        if (m.icon == thisTransform) {
            destination = m.positions[size_t(i)];
            isSelectLerp = false;
        }
    }
}

void SettingsMenuScript::update() {
    const DateTime now = Clock::now();
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", now.hour(), now.minute(), now.second());
    if (realDaysText) realDaysText->text = clock;
    if (fastDaysText) fastDaysText->text = DayTimeModel::instance().fastDaysTimeString();

    const std::string& clicked = InputManager::clickedButton;
    if (!clicked.empty()) {
        const std::vector<SettingsRow>& rows = SettingsRows::all();
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].choices.size(); ++c)
                if (rows[r].choices[c].button == clicked) {
                    // clicked refers to the very string that choose() empties, so it must not be
                    // compared again after this call.
                    choose(r, c);
                    r = rows.size();  // one choice per click
                    break;
                }
    }
    if (isSelectLerp) selectLerp();
}

void SettingsMenuScript::choose(size_t row, size_t choice) {
    InputManager::clickedButton.clear();
    const SettingsRow& r = SettingsRows::all()[row];
    // Only the slide depends on the mark; without one the choice is still stored.
    if (row < marks.size() && marks[row].icon && choice < marks[row].positions.size()) {
        thisTransform = marks[row].icon;
        destination = marks[row].positions[choice];
        isSelectLerp = true;
    }
    r.choose(int(choice));
    SessionSounds::current().playSound(SessionSounds::buttonClick3);
    if (!r.choices[choice].event.empty()) NativeController::trackEvent(r.choices[choice].event);
}

void SettingsMenuScript::selectLerp() {
    if (!thisTransform) {
        isSelectLerp = false;
        return;
    }
    const glm::vec3 p = thisTransform->localPosition();
    if (glm::distance(p, destination) < kSlideDone) {
        isSelectLerp = false;
        return;
    }
    // A mark 10 units away moves to 1, then 1.9, then 2.71. The steps keep shrinking, so the
    // kSlideDone test above is what ends the slide.
    thisTransform->setLocalPosition(p + (destination - p) * kSlideFactor);
}
