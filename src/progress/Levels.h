#pragma once
// The built-in table of the thirty missions, in order (ids equal positions). Built on first use and
// never changed; the player's progress through it lives in PlayerModel.
#include <vector>

#include "progress/Level.h"

class Levels {
  public:
    static Levels& instance();
    // Drops the shared catalogue. Tests only.
    static void resetForTests();

    // The mission with that index (its id), or none outside 0..29.
    const Level* getByIndex(int index) const;
    int getLevelCount() const { return int(levels_.size()); }

    Levels();

  private:
    std::vector<Level> levels_;
};
