#pragma once
// Every landing scored in this run, oldest first, for the landing card and the run's report. Kept
// across scene loads (a restarted level adds to it). Main thread only.
#include <vector>

#include "flight/LandingResult.h"

class LandingLog {
  public:
    static void add(LandingResult result);
    static const std::vector<LandingResult>& all();
    // How many landings have been scored: a reader that remembers it sees when a new one came.
    static size_t count();
    static void clear();
};
