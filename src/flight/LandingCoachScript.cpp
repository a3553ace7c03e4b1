/*
 * Carries a landing from the aircraft's state to the log: update() feeds the analyser, and
 * finished figures go through record(), which scores them, compares them with the stored best and
 * appends the result. Apart from that, each frame rebuilds the shared `ApproachGuide` from the
 * runway end ahead. Nothing happens until start() has built the analyser.
 */
#include "flight/LandingCoachScript.h"

#include <cmath>

#include "flight/AircraftState.h"
#include "flight/ApproachGuide.h"
#include "flight/LandingLog.h"
#include "flight/LandingRules.h"
#include "flight/LandingRunways.h"
#include "flight/LandingScore.h"
#include "flight/PlayFeed.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "progress/GameSettings.h"
#include "progress/Vehicles.h"

namespace {
constexpr float kGuideRange = 10000.0f;  // m out from the threshold where the cue starts
constexpr float kGuideAngle = 30.0f;     // degrees between the track and the runway at most
}  // namespace

LandingCoachScript::LandingCoachScript() = default;

float LandingCoachScript::aimPointInUse() const {
    // 0 is a real setting, the threshold itself; only a negative value falls back to the rules.
    return aimPoint >= 0.0f ? aimPoint : LandingRules::current().aimPoint;
}

void LandingCoachScript::start() {
    const LandingRules& rules = LandingRules::current();
    TouchdownAnalyser::Settings s;
    s.referenceSpeed = referenceSpeed;
    s.aimPoint = aimPointInUse();
    s.bounceHeight = rules.bounceHeight;
    s.stopSpeed = rules.stopSpeed;
    analyser_ = std::make_unique<TouchdownAnalyser>(s);
}

void LandingCoachScript::update() {
    if (!analyser_) return;
    std::optional<LandingFigures> done = analyser_->observe(AircraftState::current(), Time::deltaTime());
    // Ends a roll-out that play cut off, but only if observe() returned nothing this frame, so one
    // landing is not recorded twice.
    if (!done && analyser_->rolling() && PlayFeed::current().playFinished()) done = analyser_->finish();
    if (done) record(*done);
    updateGuide();
}

void LandingCoachScript::onDestroy() {
    // The guide is shared and outlives this script, so it is reset here rather than left at the
    // last frame's cue.
    ApproachGuide::current() = ApproachGuide{};
}

void LandingCoachScript::record(const LandingFigures& figures) {
    LandingResult r =
        LandingScore::score(figures, LandingRules::current(), GameSettings::instance().getSpeedType());
    r.aircraft = aircraft;
    if (const Vehicle* v = Vehicles::instance().getByName(aircraft)) {
        // The old best is read before the offer, which may replace it. For an aircraft not in the
        // catalogue both fields keep their defaults, and the card then has no best line.
        r.bestBefore = v->bestLanding();
        r.newBest = v->offerLanding(r.score);
    }
    Log::info(
        "landing on {}: {} {} (sink {:.2f} m/s, {:.0f} m past the aim point, {:.1f} m off the line, "
        "{} bounces): {}",
        figures.runway.empty() ? "no runway" : figures.runway, r.score, r.word, figures.sinkRate,
        figures.fromAimPoint, figures.centreLine, figures.bounces, r.tip);
    LandingLog::add(std::move(r));
}

void LandingCoachScript::updateGuide() {
    ApproachGuide& g = ApproachGuide::current();
    const AircraftState& s = AircraftState::current();
    // Reset first, so that each early return below leaves the default guide and not last frame's
    // values.
    g = ApproachGuide{};
    if (!s.present || s.damaged || s.grounded) return;
    const glm::vec2 track{s.velocity.x, s.velocity.z};
    const auto end = LandingRunways::linedUp(s.position, track, kGuideRange, kGuideAngle);
    if (!end) return;
    // 2000 m before the threshold with the aim point at 300, this is 2300 m. Stopping under 1 m
    // also keeps the angle below from being taken over a zero or negative distance.
    const float toAim = aimPointInUse() - end->along(s.position);
    if (toAim < 1.0f) return;  // past the aim point: the flare is flown by eye
    g.active = true;
    g.runway = end->name();
    g.distance = toAim;
    // Height is taken over the threshold's surface: 120 m up at 2300 m to go is about 3.0 degrees.
    g.pathAngle = glm::degrees(std::atan2(s.position.y - end->threshold.y, toAim));
    g.above = g.pathAngle - ApproachGuide::kGlidePath;
    g.right = end->across(s.position);
}
