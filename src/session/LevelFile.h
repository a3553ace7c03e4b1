#pragma once
// Reads the level content (commented TOML, assets/world/levels.toml) and checks it against the mission
// and training catalogues: every mission and lesson is there once; a checkpoint level holds at least
// one checkpoint (and exactly the catalogue's count where the catalogue gives one); a random level has
// birth places each with a neighbour, and a starter with one; a landing level has a finish zone.
// Unknown fields are refused. A broken file raises LevelDataError naming the file, the level and the
// field.
#include <stdexcept>
#include <string>

#include "session/LevelContent.h"

class LevelDataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class LevelFile {
  public:
    static constexpr int kFormat = 1;
    static LevelContent read(const std::string& path);
    static LevelContent parse(const std::string& text, const std::string& fileName);
    // The checks above; throws LevelDataError.
    static void validate(const LevelContent& content);
};
