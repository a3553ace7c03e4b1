#pragma once
// Layers by name. Ids are handed out on first use and stay fixed for the process; "Default" is 0.
#include <string>

class Layers {
  public:
    static constexpr int kDefault = 0;
    static constexpr int kMaxLayers = 32;
    // The id of the named layer, created on first use; -1 when the table is full.
    static int id(const std::string& name);
    // The name of a layer id, or the empty string for an unused id.
    static std::string name(int id);
    // A bit mask of the named layers.
    static unsigned mask(std::initializer_list<const char*> names);
};
