/*
 * Turns the game's last death reason into a sentence each time the object is enabled. It reads
 * GameManager afresh on every showing, so the reason must be recorded before the page is
 * activated.
 */
#include "content/pages/DeathReasonText.h"

#include "platform/render/TextMesh.h"
#include "session/GameManager.h"

void DeathReasonText::onEnable() {
    if (!text) return;
    using Reason = GameManager::DeathReason;
    const GameManager& game = GameManager::instance();
    // Before the first death there is no reason to report, so the line is emptied.
    if (game.deathCount() == 0) {
        text->text.clear();
        return;
    }
    // There is no default branch: a reason added to the enum needs its own case, or the line keeps
    // the text of the previous showing.
    switch (game.lastDeathReason()) {
        case Reason::WATER:
            text->text = "You touched the water";
            break;
        case Reason::WATER_CRASH:
            text->text = "You crashed into the sea";
            break;
        case Reason::BAD_LANDING:
            text->text = "Too hard a landing off the runway";
            break;
        case Reason::BAD_LANDING_RUNWAY:
            text->text = "Too hard a landing on the runway";
            break;
        case Reason::TIME:
            text->text = "The time ran out";
            break;
        case Reason::HIT_CRASH_IN_AIR:
            text->text = "You hit something in the air";
            break;
        case Reason::HIT_CRASH_ON_GROUND:
            text->text = "You hit something on the ground";
            break;
        case Reason::UNKOWN:
            text->text.clear();
            break;
    }
}
