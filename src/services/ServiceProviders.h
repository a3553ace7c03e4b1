#pragma once
// Which analytics, advertising and game-services providers the game talks to. Until one is installed
// each kind has a stand-in that only writes to the log (tests and tools run with it). The providers are
// not owned; whoever installs one keeps it alive until it is replaced or `reset`. Main thread only.
class AnalyticsService;
class AdvertisingService;
class GameServicesKit;

class ServiceProviders {
  public:
    static AnalyticsService& analytics();
    static AdvertisingService& advertising();
    static GameServicesKit& gameServices();

    // nullptr puts the logging stand-in back.
    static void install(AnalyticsService* analytics);
    static void install(AdvertisingService* advertising);
    static void install(GameServicesKit* gameServices);
    // The stand-ins for all three.
    static void reset();
};
