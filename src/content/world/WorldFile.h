#pragma once
// Reads the world's layout (commented TOML, assets/world/world.toml). Every field is required unless
// said in the file, unknown fields are refused, and the layout is checked as a whole (names unique,
// runways on their islands, places on their runways, every job destination an existing job position,
// everything inside the map's 20000 m). A broken file raises WorldDataError whose message names the
// file and the field.
#include <stdexcept>
#include <string>
#include <vector>

#include "content/world/WorldData.h"

class WorldDataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class WorldFile {
  public:
    static constexpr int kFormat = 1;
    // Half the map's side: the world spans +-kHalfWorld metres around the origin.
    static constexpr float kHalfWorld = 10000.0f;

    // Reads the world file at `worldPath`.
    static WorldData load(const std::string& worldPath);
    // The same from text already in memory; the path only names the text in messages.
    static WorldData parse(const std::string& worldText, const std::string& worldPath);
    // Every aircraft of `aircraft` has its try start (a test flight without one would start over the
    // sea), and every try start names one of them; raises WorldDataError naming the field otherwise.
    static void checkTryStarts(const WorldData& world, const std::vector<std::string>& aircraft);
};
