/*
 * Collects the flight's figures during a run and writes them into the report at its end. A hook
 * asked after each frame raises the file-wide highest altitude, and a report filler later reads
 * that value and turns each entry of LandingLog into JSON. `reset` clears both sources together,
 * so a following run does not inherit either.
 */
#include "app/FlightReport.h"

#include <cmath>
#include <optional>

#include "app/AppHooks.h"
#include "app/RunReport.h"
#include "flight/LandingLog.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace {
// Empty until an aircraft has been seen, which keeps "no flight" (null) apart from a height of 0
// and lets a first height below zero count.
std::optional<float> gMaxAltitude;

// To `parts` parts of a unit (100: centimetres), divided last so the JSON shows short figures.
double rounded(float v, double parts) {
    // With 10 parts, 61.27 becomes 612.7, then 613, then 61.3. The work is in double because a
    // float result widened for JSON would show stray digits.
    return std::round(double(v) * parts) / parts;
}
}  // namespace

nlohmann::json FlightReport::landing(const LandingResult& r) {
    const LandingFigures& f = r.figures;
    nlohmann::json j;
    j["aircraft"] = r.aircraft;
    // An empty runway name is written as null, as is an empty fault below.
    j["runway"] = f.runway.empty() ? nlohmann::json(nullptr) : nlohmann::json(f.runway);
    j["onRunway"] = f.onRunway;
    j["sinkRate"] = rounded(f.sinkRate, 100.0);
    // 196.85 feet per minute make 1 m/s, so a sink rate of 2 m/s gives 394. It starts from the
    // unrounded rate, not from the figure written above.
    j["sinkFeetPerMinute"] = rounded(f.sinkRate * 196.850394f, 1.0);
    j["speed"] = rounded(f.speed, 10.0);
    j["touchdownSpeed"] = rounded(f.referenceSpeed, 10.0);
    j["bank"] = rounded(f.bank, 10.0);
    j["pitch"] = rounded(f.pitch, 10.0);
    j["fromThreshold"] = rounded(f.fromThreshold, 10.0);
    j["fromAimPoint"] = rounded(f.fromAimPoint, 10.0);
    j["centreLine"] = rounded(f.centreLine, 100.0);
    j["bounces"] = f.bounces;
    j["rollout"] = rounded(f.rollout, 10.0);
    j["stopped"] = f.stopped;
    j["score"] = r.score;
    j["word"] = r.word;
    j["tip"] = r.tip;
    j["fault"] = r.fault.empty() ? nlohmann::json(nullptr) : nlohmann::json(r.fault);
    // A negative value means there was no earlier score; 0 is kept as a real one.
    j["bestBefore"] = r.bestBefore < 0 ? nlohmann::json(nullptr) : nlohmann::json(r.bestBefore);
    j["newBest"] = r.newBest;
    return j;
}

void FlightReport::reset() {
    gMaxAltitude.reset();
    LandingLog::clear();
}

// Each call adds another hook and filler, so it must run once per process; Content::registerAll
// guards that.
void FlightReport::registerAll() {
    // Asked after every frame; it only watches and never ends the run.
    AppHooks::addRunEnd([](World& world) -> std::optional<std::string> {
        if (GameObject* aircraft = world.findWithTag("Player")) {
            const float y = aircraft->transform()->position().y;
            if (!gMaxAltitude || y > *gMaxAltitude) gMaxAltitude = y;
        }
        return std::nullopt;
    });
    RunReport::addFiller([](nlohmann::json& report) {
        report["maxAltitude"] = gMaxAltitude
                                    ? nlohmann::json(std::round(double(*gMaxAltitude) * 100.0) / 100.0)
                                    : nlohmann::json(nullptr);
        nlohmann::json landings = nlohmann::json::array();
        for (const LandingResult& r : LandingLog::all()) landings.push_back(landing(r));
        report["landings"] = landings;
    });
}
