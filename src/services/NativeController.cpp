/*
 * Builds the full event names, remembers them for the run and passes them to the analytics
 * service. Both trackEvent forms end in send, which keeps names and count in one program-wide
 * record.
 */
#include "services/NativeController.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "services/AdsController.h"
#include "services/AnalyticsService.h"
#include "services/ServiceProviders.h"

namespace {
struct Sent {
    std::vector<std::string> names;
    size_t count = 0;
};
Sent& sent() {
    static Sent s;
    return s;
}
}  // namespace

void NativeController::awake() {
    if (!firstObject) {
        GameObject::destroy(gameObject());
        return;
    }
    firstObject = false;
    GameObject::dontDestroyOnLoad(gameObject());
}

void NativeController::send(const std::string& fullName) {
    Sent& s = sent();
    // The list stops at the cap and the count does not: after 10001 events there are 10000 names
    // and the count says 10001.
    if (s.names.size() < kMaxRememberedEvents) s.names.push_back(fullName);
    ++s.count;
    ServiceProviders::analytics().customEvent(fullName);
}

void NativeController::trackEvent(const std::string& name) {
    send(platform + "_" + name);
}

void NativeController::trackEvent(const std::string& name, const std::string& action,
                                  const std::string& label) {
    send(platform + "_" + name + ", " + action + ", " + label);
}

void NativeController::showInterstitial() {
    if (AdsController* ads = AdsController::instance())
        ads->ShowAd();
    else
        Log::info("interstitial requested before the advertising controller exists");
}

// Hands out the live list, not a copy: a later event may reallocate it and invalidate iterators
// into it.
const std::vector<std::string>& NativeController::sentEvents() {
    return sent().names;
}

size_t NativeController::sentEventCount() {
    return sent().count;
}

void NativeController::resetForTests() {
    sent() = {};
    firstObject = true;
}
