#pragma once
// The interstitial advertisements: one controller per run, kept alive across scene loads, between the
// game's requests (`NativeController::showInterstitial`) and the advertising service. Only every
// second request of the run goes through, whatever its source; a request that finds no ad loaded
// starts a load and shows nothing. The request counter lives in memory, so each start of the game
// begins with a request that tries to show.
#include <string>

#include "platform/Component.h"
#include "services/AdvertisingService.h"

class AdsController : public Component, public AdvertisingService::Listener {
  public:
    static AdsController* instance() { return instance_; }

    // The ad service's identifier of this game; a setting of the build.
    std::string gameId = "aerolark-desktop";
    std::string adUnitId = "Android_Interstitial";
    bool isInitialized = false;
    bool isLoaded = false;  // cleared only by a failed load
    int adCounter = 1;

    // The rate-limited show.
    void ShowAd();
    void InitializeAds();
    void LoadAd();

    // AdvertisingService::Listener
    void onInitializationComplete() override;
    void onInitializationFailed(const std::string& error, const std::string& message) override;
    void onAdLoaded(const std::string& adUnitId) override;
    void onAdFailedToLoad(const std::string& adUnitId, const std::string& error,
                          const std::string& message) override;
    void onShowFailure(const std::string& adUnitId, const std::string& error,
                       const std::string& message) override;
    void onShowStart(const std::string& adUnitId) override;
    void onShowClick(const std::string& adUnitId) override;
    void onShowComplete(const std::string& adUnitId, bool completed) override;

    static void resetForTests();

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    static inline bool firstObject = true;
    static inline AdsController* instance_ = nullptr;
};
