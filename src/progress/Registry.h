#pragma once
// The in-memory table that components in different scenes and objects use to hand each other small
// values (the selected aircraft, one-shot refresh flags, the aircraft's position). Lives as long as the
// process, survives scene loads and is never written to the persistent store. Main thread only.
#include <map>
#include <string>
#include <string_view>

#include "platform/MathUtil.h"

class Registry {
  public:
    static void setInt(std::string_view name, int value);
    // The stored value, or 0.
    static int getInt(std::string_view name);
    static void setFloat(std::string_view name, float value);
    // The stored value, or 0.
    static float getFloat(std::string_view name);
    static void setString(std::string_view name, std::string_view value);
    // The stored value, or the empty string.
    static std::string getString(std::string_view name);

    // The name of the selected aircraft (a Vehicle name), or the empty string.
    static std::string getSelectedVehicle();
    static void setSelectedVehicle(std::string_view vehicleName);

    // The aircraft's world position, written by the flight model every frame.
    static inline glm::vec3 vehicleCurrentPosition{0.0f, 0.0f, 0.0f};
    // A view rotation for the waypoint arrow; all four components read 0 (not a valid rotation) until the
    // aircraft or the chase camera has written it once.
    static inline glm::quat cameraRotation{0.0f, 0.0f, 0.0f, 0.0f};

    // Empties the maps and puts the two vectors back to their start values. Tests only.
    static void resetForTests();

  private:
    template <typename T>
    using Map = std::map<std::string, T, std::less<>>;
    static Map<int>& integers();
    static Map<float>& floats();
    static Map<std::string>& strings();
};
