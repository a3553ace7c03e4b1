/*
 * Turns the newest result in `LandingLog` into text and decides when the panel is visible. The
 * script polls: `seen_` holds the count it last knew, and a higher count in update() leads to
 * show(), which fills the texts and restarts `left_`. Off a page `left_` then runs down to hide();
 * on a page onEnable() makes the choice each time. The text builders are static and touch no card
 * state.
 */
#include "flight/LandingCardScript.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "flight/LandingLog.h"
#include "flight/LandingScore.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/TextMesh.h"
#include "progress/GameSettings.h"

namespace {
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

// The sign is dropped, so the caller has to say the side or direction in words.
std::string metres(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f m", double(std::fabs(v)));
    return text;
}
}  // namespace

LandingCardScript::LandingCardScript() = default;

void LandingCardScript::awake() {
    // Landings scored before this scene was built (an earlier play) are not shown again.
    seen_ = onPage ? landingsBefore : LandingLog::count();
}

// Compares with `landingsBefore`, not `seen_`, so a page shown again still finds its landing: with
// 2 before, a log of 3 shows the third and a log of 2 hides the panel.
void LandingCardScript::onEnable() {
    if (!onPage) return;
    seen_ = LandingLog::count();
    if (seen_ > landingsBefore)
        show(LandingLog::all().back());
    else if (panel)
        panel->setActive(false);
}

void LandingCardScript::start() {
    if (!onPage && panel) panel->setActive(false);
}

void LandingCardScript::update() {
    // If several landings came since the last look, only the latest is shown. The return keeps
    // this frame's time from being taken off the new card.
    if (LandingLog::count() > seen_) {
        seen_ = LandingLog::count();
        show(LandingLog::all().back());
        return;
    }
    if (left_ > 0.0f && !onPage) {
        left_ -= Time::deltaTime();
        if (left_ <= 0.0f) hide();
    }
}

void LandingCardScript::show(const LandingResult& r) {
    if (title) title->text = titleText(r);
    if (figures) figures->text = figuresText(r);
    if (tip) tip->text = wrap(r.tip, tipWidth);
    if (best) best->text = bestText(r);
    if (panel) panel->setActive(true);
    left_ = kShowingTime;
}

void LandingCardScript::hide() {
    left_ = 0.0f;
    if (panel) panel->setActive(false);
}

bool LandingCardScript::showing() const {
    return panel && panel->activeSelf();
}

std::string LandingCardScript::titleText(const LandingResult& r) {
    return "LANDING " + std::to_string(r.score) + " - " + upper(r.word);
}

std::string LandingCardScript::figuresText(const LandingResult& r) {
    const auto unit = GameSettings::instance().getSpeedType();
    const LandingFigures& f = r.figures;
    std::string where;
    if (!f.onRunway)
        where = "off the runway";
    else if (std::fabs(f.fromAimPoint) < 0.5f)
        where = "on the aim point";
    else
        where = metres(f.fromAimPoint) +
                (f.fromAimPoint > 0.0f ? " past the aim point" : " short of the aim point");
    std::string line = "Sink " + LandingScore::sinkText(f.sinkRate, unit) + "   " +
                       LandingScore::speedText(f.speed, unit) + "   " + where;
    if (f.onRunway)
        line += "\n" + metres(f.centreLine) + (f.centreLine < 0.0f ? " left" : " right") + " of the line   " +
                (f.bounces == 0 ? std::string("no bounce")
                                : std::to_string(f.bounces) + (f.bounces == 1 ? " bounce" : " bounces")) +
                "   roll-out " + metres(f.rollout);
    return line;
}

std::string LandingCardScript::bestText(const LandingResult& r) {
    // With an earlier best of 80, a new best reads "(was 80)" and a lower score shows 80 as the
    // best. A stored 0 counts as a best; -1 without a new best gives no line.
    if (r.aircraft.empty()) return "";
    if (r.newBest && r.bestBefore < 0) return "First landing with the " + r.aircraft;
    if (r.newBest) return "New best with the " + r.aircraft + "! (was " + std::to_string(r.bestBefore) + ")";
    if (r.bestBefore >= 0) return "Best with the " + r.aircraft + ": " + std::to_string(r.bestBefore);
    return "";
}

std::string LandingCardScript::wrap(const std::string& text, size_t width) {
    std::istringstream words(text);
    std::string word, out, line;
    while (words >> word) {
        // The 1 is the joining space. At width 10, "keep the nose up" breaks after "keep the", as
        // adding "nose" would make 13. A word longer than the width stays whole on its own line.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return out + line;
}
