/*
 * Stores values by name in three separate maps, one per type, which every setter and getter
 * reaches through put() and lookUp(). The same name can therefore hold an int and a float at once:
 * after setInt("a", 1), getFloat("a") still gives 0.
 */
#include "progress/Registry.h"

#include "progress/Keys.h"

// Each map is a static inside its function, so it exists by the first use, even during another
// file's static initialisation.
Registry::Map<int>& Registry::integers() {
    static Map<int> m;
    return m;
}
Registry::Map<float>& Registry::floats() {
    static Map<float> m;
    return m;
}
Registry::Map<std::string>& Registry::strings() {
    static Map<std::string> m;
    return m;
}

namespace {
// Searches with the view itself and builds a std::string key only when the name is new.
template <typename M, typename V>
void put(M& map, std::string_view name, V&& value) {
    if (auto it = map.find(name); it != map.end())
        it->second = std::forward<V>(value);
    else
        map.emplace(std::string(name), std::forward<V>(value));
}
// Returns a copy, and a missing name yields 0 or an empty string without being added to the map.
template <typename M>
typename M::mapped_type lookUp(const M& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? typename M::mapped_type{} : it->second;
}
}  // namespace

void Registry::setInt(std::string_view name, int value) {
    put(integers(), name, value);
}
int Registry::getInt(std::string_view name) {
    return lookUp(integers(), name);
}
void Registry::setFloat(std::string_view name, float value) {
    put(floats(), name, value);
}
float Registry::getFloat(std::string_view name) {
    return lookUp(floats(), name);
}
void Registry::setString(std::string_view name, std::string_view value) {
    put(strings(), name, std::string(value));
}
std::string Registry::getString(std::string_view name) {
    return lookUp(strings(), name);
}

std::string Registry::getSelectedVehicle() {
    return getString(Keys::kSelectedVehicleName);
}
void Registry::setSelectedVehicle(std::string_view vehicleName) {
    setString(Keys::kSelectedVehicleName, vehicleName);
}

void Registry::resetForTests() {
    integers().clear();
    floats().clear();
    strings().clear();
    vehicleCurrentPosition = glm::vec3(0.0f);
    // All zeros again, the mark that no rotation has been written yet.
    cameraRotation = glm::quat(0.0f, 0.0f, 0.0f, 0.0f);
}
