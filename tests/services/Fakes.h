#pragma once
// Recording stand-ins for the three service providers: each call is kept by name, so a test checks the
// events and calls the game made, in order.
#include <string>
#include <vector>

#include "services/AdvertisingService.h"
#include "services/AnalyticsService.h"
#include "services/GameServicesKit.h"

struct RecordingAnalytics : AnalyticsService {
    std::vector<std::string> events;
    void customEvent(const std::string& name) override { events.push_back(name); }
};

// Initialises and loads at once unless told not to; a show is recorded and answered by the test.
struct RecordingAds : AdvertisingService {
    bool initialises = true;
    bool loads = true;
    std::vector<std::string> calls;
    Listener* listener = nullptr;
    void initialize(const std::string& gameId, bool testMode, Listener* l) override {
        calls.push_back("initialize " + gameId + (testMode ? " test" : ""));
        listener = l;
        if (initialises) l->onInitializationComplete();
    }
    void load(const std::string& unit, Listener* l) override {
        calls.push_back("load " + unit);
        if (loads) l->onAdLoaded(unit);
    }
    void show(const std::string& unit, Listener* l) override {
        calls.push_back("show " + unit);
        listener = l;
    }
    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
};

// A kit whose sign-in completes at once or only later (the test fires the status event).
struct RecordingKit : GameServicesKit {
    bool available = true;
    bool signsInAtOnce = true;
    bool authenticated = false;
    std::vector<std::string> calls;
    AuthListener listener;
    bool isAvailable() override { return available; }
    void requestAuthentication() override {
        calls.push_back("authenticate");
        if (signsInAtOnce) authenticated = true;
    }
    bool isAuthenticated() override { return authenticated; }
    std::string localPlayer() override { return "Test pilot"; }
    void setAuthListener(AuthListener l) override { listener = std::move(l); }
    void showLeaderboard(const std::string& id, std::function<void()> closed) override {
        calls.push_back("leaderboard " + id);
        closed();
    }
    void showAchievements(std::function<void()> closed) override {
        calls.push_back("achievements");
        closed();
    }
    void reportAchievement(const std::string& id, double percent, Completion done) override {
        calls.push_back("achievement " + id + " " + std::to_string(int(percent)));
        done("");
    }
    void reportScore(const std::string& id, int64_t score, Completion done) override {
        calls.push_back("score " + std::to_string(score) + " " + id);
        done("");
    }
    void requestReview() override { calls.push_back("review"); }
    // The sign-in the kit finished later.
    void completeSignInLater() {
        authenticated = true;
        if (listener) listener({"", AuthStatus::Authenticated, "Test pilot"});
    }
    int count(const std::string& prefix) const {
        int n = 0;
        for (const auto& c : calls) n += c.rfind(prefix, 0) == 0;
        return n;
    }
};
