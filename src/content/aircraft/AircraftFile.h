#pragma once
// Reads one aircraft's tuning file (commented TOML, assets/aircraft/<slug>.toml): the flight tuning,
// the envelope and the look; its [catalogue] and [pilot] tables are read by progress/VehicleFile. Every
// field is required and every unknown field is refused, so a typo never falls back to a silent
// default; a broken file raises AircraftDataError whose message names the file and the field.
#include <stdexcept>
#include <string>

#include "content/aircraft/AircraftData.h"

class AircraftDataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class AircraftFile {
  public:
    // The format this build reads.
    static constexpr int kFormat = 1;

    static AircraftData load(const std::string& path);
    // The same from text already in memory; `path` only names it in messages.
    static AircraftData parse(const std::string& text, const std::string& path);
};
