/*
 * Keeps one shared state; a reset overwrites it in place, so references stay valid.
 */
#include "flight/AircraftState.h"

AircraftState& AircraftState::current() {
    static AircraftState state;
    return state;
}

void AircraftState::resetForTests() {
    current() = AircraftState{};
}
