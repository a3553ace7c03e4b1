#pragma once
// Time of day and weather. One shared instance for the whole run, across scene loads.
//
// This first cut answers the flight model's wind query with still air; the day cycle, the hourly wind
// draw and the weather line join it with the world's day and weather.
#include <string>

#include <glm/glm.hpp>

class Level;

class DayTimeModel {
  public:
    static DayTimeModel& instance();
    // A fresh instance (still air). Tests only.
    static void resetForTests();

    // The wind as a world vector for the level (none: free flight). Asked every physics step.
    glm::vec3 getWindVector(const Level* level);

    // The clock as "hh:mm" for the level (none: free flight). This first cut reads the device clock;
    // the game's day cycle replaces it.
    std::string getTimeString(const Level* level);

    // A fixed wind that getWindVector returns from now on, for tests and the flight-test tool.
    void setWindForTests(const glm::vec3& wind) { fixedWind_ = wind; }

  private:
    glm::vec3 fixedWind_{0.0f};
};
