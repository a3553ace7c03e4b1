/*
 * Keeps scene builders in a sorted map created on first use, so define can run from static
 * initialisers in other source files.
 */
#include "platform/Scenes.h"

#include <map>

namespace {
std::map<std::string, Scenes::Builder>& table() {
    static std::map<std::string, Scenes::Builder> t;
    return t;
}
}  // namespace

void Scenes::define(const std::string& name, Builder builder) {
    // Redefining a name assigns in place, so pointers from builder() see the new one.
    table()[name] = std::move(builder);
}
bool Scenes::exists(const std::string& name) {
    return table().count(name) != 0;
}

const Scenes::Builder* Scenes::builder(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : &it->second;
}

std::vector<std::string> Scenes::names() {
    std::vector<std::string> out;
    for (const auto& [n, b] : table()) out.push_back(n);
    return out;
}
