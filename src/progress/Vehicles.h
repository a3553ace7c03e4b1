#pragma once
// The built-in table of the twelve aircraft, in catalogue order (ids equal positions). Built on first
// use and unchanged afterwards, except each aircraft's cached unlock date.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "progress/Vehicle.h"

class Vehicles {
  public:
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

    Vehicles();

  private:
    Vehicle& add(Vehicle vehicle);

    std::vector<std::unique_ptr<Vehicle>> order_;          // index -> aircraft
    std::map<std::string, Vehicle*, std::less<>> byName_;  // name -> aircraft
};
