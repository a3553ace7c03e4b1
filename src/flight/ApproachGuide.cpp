/*
 * Keeps one shared guide, created on first use and reset in place.
 */
#include "flight/ApproachGuide.h"

ApproachGuide& ApproachGuide::current() {
    static ApproachGuide guide;
    return guide;
}

void ApproachGuide::resetForTests() {
    current() = ApproachGuide{};
}
