/*
 * Builds the shared aircraft catalogue and looks entries up by name or position. Each file is
 * loaded, checked and placed at the index its id names, so the order in which the files are listed
 * does not affect the catalogue. order_ owns the aircraft, while byName_ only points at them.
 */
#include "progress/Vehicles.h"

#include "platform/datafile/AssetFolder.h"
#include "progress/VehicleFile.h"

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

void Vehicles::resetForTests() {
    shared().reset();
}

Vehicles::Vehicles() : Vehicles(AssetFolder::files("aircraft", ".toml")) {}

Vehicles::Vehicles(const std::vector<std::string>& files) {
    if (files.empty()) throw VehicleDataError(AssetFolder::file("aircraft") + ": no aircraft files (*.toml)");
    order_.resize(files.size());
    for (const std::string& path : files) {
        auto v = std::make_unique<Vehicle>(VehicleFile::load(path));
        const std::string place = path + ": field 'catalogue.id': ";
        // With 12 files the places are 0 to 11, so id 12 is refused here, before it serves as an
        // index.
        if (v->id >= int(files.size()))
            throw VehicleDataError(place + std::to_string(v->id) + " is past the last place, " +
                                   std::to_string(files.size() - 1) + " for " + std::to_string(files.size()) +
                                   " aircraft");
        auto& slot = order_[size_t(v->id)];
        if (slot)
            throw VehicleDataError(place + std::to_string(v->id) + " is " + slot->file + "'s place too");
        if (byName_.count(v->name))
            throw VehicleDataError(path + ": field 'name': \"" + v->name + "\" is " + byName_[v->name]->file +
                                   "'s name too");
        // The pointer has to be taken before the move below empties v; the aircraft itself stays
        // where it is, so the pointer holds as long as order_ keeps it.
        byName_.emplace(v->name, v.get());
        slot = std::move(v);
    }
    // Every place is taken here: as many files as places, none taken twice.
}

Vehicle* Vehicles::getByName(std::string_view name) {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Vehicle* Vehicles::getByIndex(int index) {
    if (index < 0 || index >= int(order_.size())) return nullptr;
    return order_[size_t(index)].get();
}
