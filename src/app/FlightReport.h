#pragma once
// The flight's part of the run report: `maxAltitude`, the highest world y (metres) the aircraft (the
// object tagged "Player") reached in any frame of the run, rounded to centimetres; null when no aircraft
// flew; and `landings`, every landing the coach scored in the run, oldest first, each with its figures
// (metres, m/s, degrees), score, word and tip. Registered from Content::registerAll.
#include <nlohmann/json.hpp>

struct LandingResult;

class FlightReport {
  public:
    // One landing as the report writes it.
    static nlohmann::json landing(const LandingResult& result);
    static void registerAll();
    // Forgets the highest point (tests; each run of the game starts fresh).
    static void reset();
};
