/*
 * Builds the aircraft table in the constructor and answers lookups by name or position. order_
 * owns the aircraft, while byName_ holds plain pointers to the same objects. The shared table
 * lives from the first instance() call until resetForTests().
 */
#include "progress/Vehicles.h"

namespace {
std::unique_ptr<Vehicles>& shared() {
    static std::unique_ptr<Vehicles> s;
    return s;
}
}  // namespace

Vehicles& Vehicles::instance() {
    if (!shared()) shared() = std::make_unique<Vehicles>();
    return *shared();
}

// Pointers and references taken from the shared table dangle after this; the next instance()
// builds a fresh one.
void Vehicles::resetForTests() {
    shared().reset();
}

Vehicle& Vehicles::add(Vehicle vehicle) {
    // Each aircraft has its own allocation, so when order_ grows only the owning pointers move;
    // the addresses in byName_ and the returned reference stay valid.
    order_.push_back(std::make_unique<Vehicle>(std::move(vehicle)));
    Vehicle& v = *order_.back();
    // emplace keeps the first entry of a repeated name, so a second aircraft with that name would
    // be missing from the name lookup.
    byName_.emplace(v.name, &v);
    return v;
}

// The rows must stand in id order without gaps, because getByIndex goes by position and
// Vehicle::buy passes it an id.
Vehicles::Vehicles() {
    // The achievement identifiers are the game services' own; their spellings are kept as registered.
    add({0, "PLZ 104", 0.1f, 0.2f, 0.25f, 0.2f, 0}).achievementName = "achievement_plz_104";
    add({1, "DHC-2 Beaver", 0.1f, 0.25f, 0.25f, 0.25f, 0}).achievementName = "achievement_dhc-2_beaver";
    {
        Vehicle& v = add({2, "Piper PA46", 0.12f, 0.3f, 0.25f, 0.28f, 55000});
        // The only time lock in the table: with an install date of 10:00 the aircraft unlocks at
        // 15:00.
        v.hoursToUnlock = 5;
        v.achievementName = "achievement_piper_pa46";
    }
    add({3, "Cessna 182", 0.12f, 0.28f, 0.4f, 0.35f, 95000}).achievementName = "achievement_cessna_182";
    {
        Vehicle& v = add({4, "Airliner7", 0.2f, 0.37f, 0.5f, 0.3f, 155000});
        v.achievementName = "achievement_airplaner7";
        v.contractValueMultipier = 1.5f;
    }
    {
        Vehicle& v = add({5, "Beech Baron", 0.15f, 0.36f, 0.5f, 0.4f, 200000});
        v.achievementName = "achievement_beach_baron";
        v.contractValueMultipier = 1.2f;
    }
    {
        Vehicle& v = add({6, "Airliner ATR 42", 0.2f, 0.45f, 0.5f, 0.55f, 220000});
        v.achievementName = "achievement_airliner_atr_42";
        v.contractValueMultipier = 1.5f;
    }
    {
        Vehicle& v = add({7, "Antonov An-22", 0.3f, 0.53f, 0.7f, 0.63f, 320000});
        v.achievementName = "achievement_antonov_an-22";
        v.contractValueMultipier = 2.0f;
    }
    {
        Vehicle& v = add({8, "Boeing 777", 0.4f, 0.61f, 0.7f, 0.57f, 375000});
        v.achievementName = "achievement_boeing_777";
        v.contractValueMultipier = 2.0f;
    }
    {
        Vehicle& v = add({9, "Amphian", 0.5f, 0.7f, 0.75f, 0.7f, 399000});
        v.achievementName = "achievement_amphian";
        v.contractValueMultipier = 2.0f;
    }
    {
        Vehicle& v = add({10, "Airbus A380", 0.6f, 0.75f, 0.8f, 0.65f, 420000});
        v.achievementName = "achievement_airbus_a380";
        v.contractValueMultipier = 2.0f;
    }
    {
        Vehicle& v = add({11, "Eurofighter", 1.0f, 0.99f, 0.99f, 1.0f, 500000});
        v.achievementName = "achievement_eurofigher";
        v.contractValueMultipier = 2.0f;
    }
}

Vehicle* Vehicles::getByName(std::string_view name) {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Vehicle* Vehicles::getByIndex(int index) {
    // The sign must be tested before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= int(order_.size())) return nullptr;
    return order_[size_t(index)].get();
}
