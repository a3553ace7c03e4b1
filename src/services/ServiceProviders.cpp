/*
 * Hands out the installed provider of each kind, or a built-in fallback where none is set. The
 * getters read the shared pointers at call time, so an install or reset shows from the next call
 * on, while a reference fetched earlier still names the old provider. Fallback methods that take a
 * completion or closing callback run it before they return, so a caller that waits for it can go
 * on.
 */
#include "services/ServiceProviders.h"

#include "platform/Log.h"
#include "services/AdvertisingService.h"
#include "services/AnalyticsService.h"
#include "services/GameServicesKit.h"

namespace {
class LoggedAnalytics : public AnalyticsService {
  public:
    void customEvent(const std::string& name) override { Log::info("analytics event: {}", name); }
};

// Never initialises, so the game asks for ads and none shows.
class NoAdvertising : public AdvertisingService {
  public:
    // The listener hears nothing from here, neither success nor failure, and load() is just as
    // silent.
    void initialize(const std::string&, bool, Listener*) override { Log::info("advertising: none here"); }
    void load(const std::string&, Listener*) override {}
    // Unlike load(), this answers, with a failure and before it returns, so a caller waiting for
    // the ad to end is let go.
    void show(const std::string& adUnitId, Listener* listener) override {
        if (listener) listener->onShowFailure(adUnitId, "NOT_INITIALIZED", "no advertising service");
    }
};

// Game services that are not available: the game never signs in.
class NoGameServices : public GameServicesKit {
  public:
    bool isAvailable() override { return false; }
    void requestAuthentication() override {}
    bool isAuthenticated() override { return false; }
    std::string localPlayer() override { return {}; }
    // The listener can be dropped because the sign-in state here never changes.
    void setAuthListener(AuthListener) override {}
    // No page opens, so it counts as closed at once. The callback may be empty.
    void showLeaderboard(const std::string&, std::function<void()> closed) override {
        if (closed) closed();
    }
    void showAchievements(std::function<void()> closed) override {
        if (closed) closed();
    }
    void reportAchievement(const std::string&, double, Completion done) override {
        if (done) done("no game services");
    }
    void reportScore(const std::string&, int64_t, Completion done) override {
        if (done) done("no game services");
    }
    void requestReview() override { Log::info("rating prompt offered"); }
};

struct Installed {
    AnalyticsService* analytics = nullptr;
    AdvertisingService* advertising = nullptr;
    GameServicesKit* gameServices = nullptr;
};
// Built on first use, so a call from another file's static initialiser does not depend on the
// order of initialisation.
Installed& installed() {
    static Installed i;
    return i;
}
}  // namespace

AnalyticsService& ServiceProviders::analytics() {
    // Constructed on the first call even when a provider is installed, then kept until the program
    // ends.
    static LoggedAnalytics fallback;
    return installed().analytics ? *installed().analytics : fallback;
}

AdvertisingService& ServiceProviders::advertising() {
    static NoAdvertising fallback;
    return installed().advertising ? *installed().advertising : fallback;
}

GameServicesKit& ServiceProviders::gameServices() {
    static NoGameServices fallback;
    return installed().gameServices ? *installed().gameServices : fallback;
}

void ServiceProviders::install(AnalyticsService* analytics) {
    installed().analytics = analytics;
}
void ServiceProviders::install(AdvertisingService* advertising) {
    installed().advertising = advertising;
}
void ServiceProviders::install(GameServicesKit* gameServices) {
    installed().gameServices = gameServices;
}

void ServiceProviders::reset() {
    // Clears the pointers only; the providers are neither deleted nor told.
    installed() = {};
}
