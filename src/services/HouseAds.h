#pragma once
// The desktop advertising service: a house interstitial, a full-screen card of the game's own (an
// aircraft of the shop the player does not own yet, or a tip) drawn by the installed `ServiceScreens`.
// It initialises and loads at once (the card is made when it shows); a show while another card is up or
// waiting fails as "not ready".
#include "services/AdvertisingService.h"

class HouseAds : public AdvertisingService {
  public:
    void initialize(const std::string& gameId, bool testMode, Listener* listener) override;
    void load(const std::string& adUnitId, Listener* listener) override;
    void show(const std::string& adUnitId, Listener* listener) override;

  private:
    bool showing_ = false;
};
