#pragma once
// The flight's part of the run report: `maxAltitude`, the highest world y (metres) the aircraft (the
// object tagged "Player") reached in any frame of the run, rounded to centimetres; null when no aircraft
// flew. Registered from Content::registerAll.
class FlightReport {
  public:
    static void registerAll();
    // Forgets the highest point (tests; each run of the game starts fresh).
    static void reset();
};
