#pragma once
// The catalogue of the aircraft, in hangar order (ids equal positions), read from the [catalogue] and
// [pilot] tables of the aircraft files in assets/aircraft/ on first use and unchanged afterwards,
// except each aircraft's cached unlock date.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "progress/Vehicle.h"

class Vehicles {
  public:
    // The shared catalogue, read from the asset folder on first use; a missing or broken aircraft file
    // raises VehicleDataError naming the file and the field (and nothing is kept, so the next call
    // reads again).
    static Vehicles& instance();
    // Drops the shared catalogue (and the cached unlock dates). Tests only.
    static void resetForTests();

    // The aircraft of that name, or none.
    Vehicle* getByName(std::string_view name);
    // The aircraft at that position, or none outside 0..vehicleCount()-1.
    Vehicle* getByIndex(int index);
    int vehicleCount() const { return int(order_.size()); }
    // All aircraft in catalogue order.
    const std::vector<std::unique_ptr<Vehicle>>& all() const { return order_; }

    // The catalogue of the asset folder's aircraft files.
    Vehicles();
    // The catalogue of these aircraft files: their ids must be 0 to count-1, each once, and their names
    // distinct.
    explicit Vehicles(const std::vector<std::string>& files);

  private:
    std::vector<std::unique_ptr<Vehicle>> order_;          // index -> aircraft
    std::map<std::string, Vehicle*, std::less<>> byName_;  // name -> aircraft
};
