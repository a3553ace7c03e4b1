/*
 * Turns the handling measurements into JSON in a fixed key order, rounding rates and speed to
 * tenths and settling times to hundredths; lastFastTime stays out.
 */
#include "app/envelope/HandlingResult.h"

#include <cmath>

namespace {
// With scale 10, 12.34 becomes 123.4, rounds to 123 and returns 12.3.
double rounded(float v, double scale) {
    return std::round(double(v) * scale) / scale;
}

nlohmann::ordered_json nudgeJson(const HandlingResult::Nudge& n) {
    return nlohmann::ordered_json{
        {"peakPitchRate", rounded(n.peakPitchRate, 10.0)},
        {"peakRollRate", rounded(n.peakRollRate, 10.0)},
        {"settleSeconds", rounded(n.settleSeconds, 100.0)},
        {"settled", n.settled},
    };
}
}  // namespace

nlohmann::ordered_json HandlingResult::toJson() const {
    return nlohmann::ordered_json{
        {"name", name},
        {"outcome", outcome},
        {"cruiseSpeed", rounded(cruiseSpeed, 10.0)},
        {"pitchNudge", nudgeJson(pitch)},
        {"rollNudge", nudgeJson(roll)},
    };
}
