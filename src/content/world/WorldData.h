#pragma once
// The authored layout of the archipelago, as read from assets/world/world.toml. Plain data; WorldFile
// reads and checks it, WorldBuilder makes the scene from it. (The missions' and lessons' starts are the
// game session's, in assets/world/levels.toml.)
//
// World frame: metres, x east, y up, z north; headings in degrees from +z towards +x (the Euler y
// angle); the sea is at y = 0.
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct IslandData {
    std::string name;        // the template is "Islands/" + name
    glm::vec2 centre{0.0f};  // x, z (m)
    float radius = 1000.0f;  // m, the streaming loader's object radius; the coast lies inside it
    float peak = 100.0f;     // m, highest ground
    int seed = 0;
    int rocks = 0;
    int trees = 0;
    int buildings = 0;
    std::string kind;  // "town", "airport", "station", "wild"
};

struct RunwayData {
    std::string name;
    std::string island;
    glm::vec2 threshold{0.0f};  // x, z (m) of the start
    float heading = 0.0f;       // degrees, threshold towards the far end
    float length = 1000.0f;     // m
    float width = 30.0f;        // m
    float elevation = 3.0f;     // m, surface height above the sea

    glm::vec2 direction() const;  // unit x, z down the runway
    // The world point on the centre line `along` metres past the threshold, `side` metres to the right.
    glm::vec3 pointAt(float along, float side = 0.0f) const;
};

struct StoneRingData {
    std::string name;
    std::string island;
    glm::vec2 centre{0.0f};
    float radius = 50.0f;  // m
    int stones = 12;
    float height = 20.0f;  // m
};

struct LandmarkData {
    std::string name;
    std::string island;
    std::string kind;  // "mast", "dish", "lighthouse", "tower"
    glm::vec2 position{0.0f};
    float height = 20.0f;  // m above the ground
};

// A start marker, a job position or a home: a place on a runway's centre line (or beside it).
struct RunwayPlace {
    std::string name;
    std::string runway;
    float along = 0.0f;  // m past the threshold
    float side = 0.0f;   // m to the right of the centre line
};

struct JobOffer {
    std::string title;
    int price = 0;  // $, before the aircraft's contract multiplier
    std::string destination;
};

struct JobPlace {
    RunwayPlace place;
    std::vector<JobOffer> offers;
};

struct HomePlace {
    RunwayPlace place;
    int price = 0;  // $
};

struct WorldData {
    std::string file;
    int format = 0;

    glm::vec3 waterColor{0.10f, 0.32f, 0.42f};
    float seaTriggerDepth = 30.0f;  // m below sea level

    std::vector<IslandData> islands;
    std::vector<RunwayData> runways;
    std::vector<StoneRingData> stoneRings;
    std::vector<LandmarkData> landmarks;

    RunwayPlace defaultStart;
    std::vector<RunwayPlace> tryStarts;
    std::vector<JobPlace> jobs;
    std::vector<HomePlace> homes;

    const IslandData* island(const std::string& name) const;
    const RunwayData* runway(const std::string& name) const;
    // The world pose of a place: the runway's surface point and its heading.
    glm::vec3 position(const RunwayPlace& place) const;
    float heading(const RunwayPlace& place) const;
};
