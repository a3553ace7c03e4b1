/*
 * Holds the run's landings in one list, built on first use, which every method here works on.
 */
#include "flight/LandingLog.h"

namespace {
std::vector<LandingResult>& log() {
    static std::vector<LandingResult> landings;
    return landings;
}
}  // namespace

void LandingLog::add(LandingResult result) {
    log().push_back(std::move(result));
}

// This is the live list: a later add() may move its elements.
const std::vector<LandingResult>& LandingLog::all() {
    return log();
}

size_t LandingLog::count() {
    return log().size();
}

void LandingLog::clear() {
    log().clear();
}
