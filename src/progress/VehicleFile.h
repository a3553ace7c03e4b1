#pragma once
// Reads an aircraft's catalogue row ([catalogue]: hangar place, price, ratings, contract factor, time
// lock, achievement) and its autopilot class ([pilot]) from its file in assets/aircraft/. The flight
// tuning and the look of the same file are AircraftFile's. Every field of the two tables is required
// and unknown ones are refused; a broken file raises VehicleDataError naming the file and the field.
#include <stdexcept>
#include <string>

#include "progress/Vehicle.h"

class VehicleDataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class VehicleFile {
  public:
    static Vehicle load(const std::string& path);
    // The same from text already in memory; `path` only names it in messages.
    static Vehicle parse(const std::string& text, const std::string& path);
};
