/*
 * Hands out layer numbers from one table shared by the process. A name keeps the first free slot
 * it gets, and nothing here releases it.
 */
#include "platform/Layers.h"

#include <array>

namespace {
std::array<std::string, Layers::kMaxLayers>& table() {
    static std::array<std::string, Layers::kMaxLayers> t = [] {
        std::array<std::string, Layers::kMaxLayers> init;
        init[0] = "Default";
        return init;
    }();
    return t;
}
}  // namespace

int Layers::id(const std::string& name) {
    auto& t = table();
    for (int i = 0; i < kMaxLayers; ++i)
        if (t[i] == name) return i;
    // Runs only after the full search, so a known name never takes a second slot.
    for (int i = 1; i < kMaxLayers; ++i) {
        if (t[i].empty()) {
            t[i] = name;
            return i;
        }
    }
    return -1;
}

std::string Layers::name(int id) {
    return id >= 0 && id < kMaxLayers ? table()[id] : std::string();
}

unsigned Layers::mask(std::initializer_list<const char*> names) {
    unsigned m = 0;
    for (const char* n : names) {
        const int i = id(n);
        // Ids 0 and 3 give binary 1001; names without a slot are left out.
        if (i >= 0) m |= 1u << i;
    }
    return m;
}
