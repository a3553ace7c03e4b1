/*
 * Holds posted events in one program-wide list until they are drained or cleared.
 */
#include "flight/FlightEvents.h"

#include <utility>

namespace {
std::vector<FlightEvent>& queue() {
    static std::vector<FlightEvent> events;
    return events;
}
}  // namespace

void FlightEvents::post(const FlightEvent& event) {
    queue().push_back(event);
}

std::vector<FlightEvent> FlightEvents::drain() {
    std::vector<FlightEvent> out;
    // The swap hands over the events without copying them and leaves the queue empty.
    out.swap(queue());
    return out;
}

bool FlightEvents::empty() {
    return queue().empty();
}

void FlightEvents::clear() {
    queue().clear();
}
