#include "app/envelope/EnvelopeResult.h"

#include <cmath>

namespace {
// One decimal is finer than the tool's repeatability across tuning changes, and keeps the table short.
double rounded(float v) {
    return std::round(double(v) * 10.0) / 10.0;
}
}  // namespace

nlohmann::ordered_json EnvelopeResult::toJson() const {
    return nlohmann::ordered_json{
        {"name", name},
        {"outcome", outcome},
        {"liftoffSpeed", rounded(liftoffSpeed)},
        {"takeoffRoll", rounded(takeoffRoll)},
        {"climbRate", rounded(climbRate)},
        {"topSpeed", rounded(topSpeed)},
        {"rollRate", rounded(rollRate)},
        {"approachSpeed", rounded(approachSpeed)},
        {"touchdownSpeed", rounded(touchdownSpeed)},
        {"touchdownSink", rounded(touchdownSink)},
        {"landingRoll", rounded(landingRoll)},
        {"stopDistance", rounded(stopDistance)},
        {"flightSeconds", rounded(flightSeconds)},
    };
}
