/*
 * Answers the listener inside the call for initialising, loading and a refused show, while a card
 * that does show reports its start and end through callbacks given to the screens.
 */
#include "services/HouseAds.h"

#include "services/ServiceScreens.h"

void HouseAds::initialize(const std::string&, bool, Listener* listener) {
    if (listener) listener->onInitializationComplete();
}

void HouseAds::load(const std::string& adUnitId, Listener* listener) {
    // The house card is made when it shows: there is nothing to fetch.
    if (listener) listener->onAdLoaded(adUnitId);
}

void HouseAds::show(const std::string& adUnitId, Listener* listener) {
    ServiceScreens* screens = ServiceScreens::current();
    if (!screens || showing_) {
        if (listener) listener->onShowFailure(adUnitId, "NOT_READY", showing_ ? "a card is up" : "no screen");
        return;
    }
    showing_ = true;
    screens->showHouseAd(
        [adUnitId, listener] {
            if (listener) listener->onShowStart(adUnitId);
        },
        [this, adUnitId, listener] {
            // Cleared before the listener hears of the end, so a show requested from inside
            // onShowComplete is not refused as a second card.
            showing_ = false;
            if (listener) listener->onShowComplete(adUnitId, true);
        });
}
