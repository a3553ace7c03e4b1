/*
 * Stands in for analytics and advertising by writing one log line per call.
 */
#include "services/NativeController.h"

#include "platform/Log.h"

void NativeController::trackEvent(const std::string& name) {
    Log::info("analytics event: {}", name);
}

void NativeController::showInterstitial() {
    Log::info("interstitial requested");
}
