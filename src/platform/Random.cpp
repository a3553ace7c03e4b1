/*
 * Both range overloads draw from one function-local engine that starts from a fixed seed, so the
 * sequence repeats even when seed is not called.
 */
#include "platform/Random.h"

std::mt19937_64& Random::engine() {
    static std::mt19937_64 e(20261223);
    return e;
}

void Random::seed(uint64_t seed) {
    engine().seed(seed);
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both bounds, hence the minus one: range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine());
}

float Random::range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    // 24 bits of the draw give every float step of [0, 1] including both ends.
    const float unit = float(engine()() >> 40) / float((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

float Random::value() {
    return range(0.0f, 1.0f);
}
