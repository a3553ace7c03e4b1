/*
 * Each frame this decides whether the cue shows, then slides two markers to match the current
 * approach guide. The player's choice is cached in wanted_, while the guide and the end of play
 * are checked every frame. A hidden panel ends the update early, so the markers keep their last
 * places until it shows again.
 */
#include "flight/GlidePathCueScript.h"

#include <algorithm>

#include "flight/ApproachGuide.h"
#include "flight/PlayFeed.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/store/Store.h"
#include "progress/GameSettings.h"

GlidePathCueScript::GlidePathCueScript() = default;

bool GlidePathCueScript::wanted() {
    switch (GameSettings::instance().getGlidePathCue()) {
        case GameSettings::GlidePathCue::ALWAYS:
            return true;
        case GameSettings::GlidePathCue::NEVER:
            return false;
        case GameSettings::GlidePathCue::LANDING_LESSONS:
            break;
    }
    return PlayFeed::current().landingLesson();
}

void GlidePathCueScript::start() {
    if (panel) panel->setActive(false);
}

void GlidePathCueScript::update() {
    const ApproachGuide& g = ApproachGuide::current();
    // The setting is read again only after a store write (the settings page), not every frame.
    if (Store::changes() != wantedRead_) {
        wantedRead_ = Store::changes();
        wanted_ = wanted();
    }
    const bool show = g.active && wanted_ && !PlayFeed::current().playFinished();
    if (panel && panel->activeSelf() != show) panel->setActive(show);
    if (!show) return;
    // Above the path the marker stands high: the aircraft sees the path below it.
    if (pathMarker) {
        glm::vec3 p = pathMarker->localPosition();
        // With travel 0.05, half a degree above the path gives y = 0.025; from one degree on, the
        // marker rests at the scale's end.
        p.y = std::clamp(g.above / kFullAngle, -1.0f, 1.0f) * travel;
        pathMarker->setLocalPosition(p);
    }
    if (lineMarker) {
        glm::vec3 p = lineMarker->localPosition();
        // Only x changes, so the marker keeps the height and depth it was built with.
        p.x = std::clamp(g.right / kFullOffset, -1.0f, 1.0f) * travel;
        lineMarker->setLocalPosition(p);
    }
}
