/*
 * Moves queued flight events to the session from three points of the engine's run, all through
 * drain(). Only a crash has an effect here; the other kinds leave the queue without one.
 */
#include "session/FlightEventListener.h"

#include "flight/FlightEvents.h"
#include "session/GameManager.h"

void FlightEventListener::fixedStep(World&, float) {
    drain();
}

void FlightEventListener::endFrame(World&) {
    drain();
}

void FlightEventListener::sceneUnloading(World&) {
    drain();
}

void FlightEventListener::drain() {
    if (FlightEvents::empty()) return;
    // An event's handling may post more (never today); those wait for the next drain.
    for (const FlightEvent& event : FlightEvents::drain()) handle(event);
}

void FlightEventListener::handle(const FlightEvent& event) {
    switch (event.kind) {
        case FlightEvent::Kind::Crash:
            GameManager::instance().doDeathAction(event.reason);
            break;
        // Listed by name, without a default, so that a compiler can warn when a new kind is not
        // handled.
        case FlightEvent::Kind::TouchDown:
        case FlightEvent::Kind::Water:
        case FlightEvent::Kind::BuildingHit:
            break;
    }
}
