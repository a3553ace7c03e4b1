#pragma once
// The game's front to the analytics and advertising services. Every analytics event of the game goes
// through trackEvent, which adds the platform word ("android_") and hands the name to the installed
// analytics service; interstitial requests go to the one `AdsController`. The component itself only
// keeps one instance alive across scene loads (later copies remove their object).
//
// The run remembers the names it sent (up to kMaxRememberedEvents), for the run report's `events`.
#include <string>
#include <vector>

#include "platform/Component.h"

class NativeController : public Component {
  public:
    static inline const std::string platform = "android";
    static constexpr size_t kMaxRememberedEvents = 10000;

    // Sends platform + "_" + name ("android_buy_plane_Cessna 182").
    static void trackEvent(const std::string& name);
    // Sends platform + "_" + name + ", " + action + ", " + label.
    static void trackEvent(const std::string& name, const std::string& action, const std::string& label);
    // Offers an interstitial advertisement; `AdsController` decides whether one shows.
    static void showInterstitial();

    // The names sent in this run, in order (at most kMaxRememberedEvents; the count goes on).
    static const std::vector<std::string>& sentEvents();
    static size_t sentEventCount();
    // A fresh program state (tests).
    static void resetForTests();

  protected:
    void awake() override;

  private:
    static void send(const std::string& fullName);
    static inline bool firstObject = true;
};
