#pragma once
// The interstitial advertising service behind `AdsController`. The desktop build shows a house card of
// the game's own (`HouseAds`); a phone build puts its ad kit here. The service calls the listener back,
// at once or on a later frame, always on the main thread.
#include <string>

class AdvertisingService {
  public:
    // What the service reports back; `AdsController` is the one listener of the game.
    class Listener {
      public:
        virtual ~Listener() = default;
        virtual void onInitializationComplete() = 0;
        virtual void onInitializationFailed(const std::string& error, const std::string& message) = 0;
        virtual void onAdLoaded(const std::string& adUnitId) = 0;
        virtual void onAdFailedToLoad(const std::string& adUnitId, const std::string& error,
                                      const std::string& message) = 0;
        virtual void onShowFailure(const std::string& adUnitId, const std::string& error,
                                   const std::string& message) = 0;
        virtual void onShowStart(const std::string& adUnitId) = 0;
        virtual void onShowClick(const std::string& adUnitId) = 0;
        // completed: watched to the end (false: skipped or closed early).
        virtual void onShowComplete(const std::string& adUnitId, bool completed) = 0;
    };

    virtual ~AdvertisingService() = default;
    virtual void initialize(const std::string& gameId, bool testMode, Listener* listener) = 0;
    virtual void load(const std::string& adUnitId, Listener* listener) = 0;
    virtual void show(const std::string& adUnitId, Listener* listener) = 0;
};
