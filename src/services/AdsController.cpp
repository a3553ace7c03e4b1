/*
 * Brings one advertising controller to life and turns the service's callbacks into the two flags
 * that ShowAd reads. awake starts initialisation, its success starts a load, a finished load sets
 * isLoaded, and a finished show loads again. The service receives the object itself as listener,
 * so its callbacks land here, and with HouseAds initialisation and loading are answered before the
 * call returns.
 */
#include "services/AdsController.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "services/NativeController.h"
#include "services/ServiceProviders.h"

void AdsController::awake() {
    if (!firstObject) {
        GameObject::destroy(gameObject());
        return;
    }
    firstObject = false;
    GameObject::dontDestroyOnLoad(gameObject());
    // Set before InitializeAds, because HouseAds answers inside that call: initialisation and the
    // first load are both done by the time awake returns.
    instance_ = this;
    InitializeAds();
}

void AdsController::onDestroy() {
    // A surplus copy that awake destroys is not instance_, so its end leaves the pointer to the
    // live controller alone.
    if (instance_ == this) instance_ = nullptr;
}

void AdsController::InitializeAds() {
    ServiceProviders::advertising().initialize(gameId, false, this);
}

void AdsController::LoadAd() {
    ServiceProviders::advertising().load(adUnitId, this);
}

void AdsController::ShowAd() {
    // Every second request of the run: with the counter starting at 1, the first shows, the second is
    // skipped, the third shows.
    ++adCounter;
    if (adCounter % 2 != 0) {
        NativeController::trackEvent("ovix_ad_show_cancelled");
        return;
    }
    if (isLoaded) {
        NativeController::trackEvent("ovix_ad_placement_" + adUnitId);
        NativeController::trackEvent("ovix_ad_show_try");
        ServiceProviders::advertising().show(adUnitId, this);
    } else if (isInitialized) {
        // This request is lost; the next one finds the ad ready.
        LoadAd();
    }
}

void AdsController::onInitializationComplete() {
    isInitialized = true;
    LoadAd();
}

void AdsController::onInitializationFailed(const std::string& error, const std::string& message) {
    // While isLoaded is false too, ShowAd neither shows nor loads, so requests end without an ad
    // until an initialisation succeeds.
    isInitialized = false;
    Log::warn("advertising initialisation failed: {} - {}", error, message);
}

void AdsController::onAdLoaded(const std::string&) {
    isLoaded = true;
}

void AdsController::onAdFailedToLoad(const std::string& unit, const std::string& error,
                                     const std::string& message) {
    isLoaded = false;
    Log::warn("Error loading Ad Unit: {} - {} - {}", unit, error, message);
}

void AdsController::onShowFailure(const std::string& unit, const std::string& error,
                                  const std::string& message) {
    Log::warn("Error showing Ad Unit {}: {} - {}", unit, error, message);
    NativeController::trackEvent("ovix_ad_show_not_ready");
}

void AdsController::onShowStart(const std::string&) {
    NativeController::trackEvent("ovix_ad_show_ready");
}

void AdsController::onShowClick(const std::string&) {}

void AdsController::onShowComplete(const std::string&, bool) {
    if (isInitialized) LoadAd();
}

void AdsController::resetForTests() {
    firstObject = true;
    instance_ = nullptr;
}
