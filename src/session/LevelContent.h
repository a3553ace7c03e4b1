#pragma once
// The authored content of the missions and training lessons, as read from assets/world/levels.toml:
// where each level starts, its placed checkpoints, its random birth places and its finish zone. Plain
// data; LevelFile reads and checks it, SessionScene builds the scene objects from it.
//
// World frame: metres, x east, y up, z north; headings in degrees from +z towards +x.
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct LevelLayout {
    std::string group;  // "mission", or the lesson group "TAKEOFF", "FLIGHT", "LANDING"
    int id = 0;         // mission id 0..29, lesson id 0..3
    std::string where;  // "missions[3]", for messages

    glm::vec3 start{0.0f};  // start marker; the aircraft is created 2 m above it
    float heading = 0.0f;   // degrees

    // Placed checkpoints in flying order; each faces the next one.
    std::vector<glm::vec3> checkpoints;

    // Random checkpoints: birth places, the starter, and the distance band within which two places are
    // neighbours (the next checkpoint is born at a neighbour of the last one).
    std::vector<glm::vec3> birthPlaces;
    glm::vec3 starter{0.0f};
    glm::vec2 neighbourDistance{0.0f};  // m, [min, max]

    // Finish zone: centre on the ground, heading the aircraft must point along, size (m).
    bool hasFinish = false;
    glm::vec3 finish{0.0f};
    float finishHeading = 0.0f;
    glm::vec3 finishSize{30.0f, 8.0f, 80.0f};

    // Indices of the birth places within the distance band of place i (or of the starter).
    std::vector<int> neighboursOf(const glm::vec3& place) const;
};

struct LevelContent {
    std::string file;
    int format = 0;
    glm::vec3 checkpointSize{40.0f, 40.0f, 6.0f};  // m: trigger of every checkpoint (width, height, depth)
    std::vector<LevelLayout> missions;             // index = mission id
    std::vector<LevelLayout> lessons;              // TAKEOFF 0..3, FLIGHT 0..3, LANDING 0..3

    // The layout of a mission (id) or a lesson (group, id), or none.
    const LevelLayout* mission(int id) const;
    const LevelLayout* lesson(const std::string& group, int id) const;
};
