#pragma once
// The game's front to the analytics and advertising services. Until those services are wired in, each
// call is written to the log, so every caller is already in place.
#include <string>

class NativeController {
  public:
    // A custom analytics event that carries only its name ("buy_plane_Cessna 182").
    static void trackEvent(const std::string& name);
    // Offers an interstitial advertisement; the advertising service decides whether one shows.
    static void showInterstitial();
};
