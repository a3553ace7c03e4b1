#pragma once
// The game's one random source, seeded once (--seed). Tests replace the seed for repeatable runs.
#include <cstdint>
#include <random>

class Random {
  public:
    // An integer from the half-open range [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    // A float from the closed range [minInclusive, maxInclusive].
    static float range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float value();
    static void seed(uint64_t seed);

  private:
    static std::mt19937_64& engine();
};
