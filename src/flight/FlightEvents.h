#pragma once
// The queue of flight events: the flight model posts what happened to the aircraft (touch-downs,
// water, hits, the end of a crash) and the session drains it after the physics step, the way contact
// callbacks are delivered after the step, and once more at the end of the frame for the crash end,
// which is a scheduled call. Flight never calls the session; it only posts here.
//
// Events keep their posting order. Main thread only.
#include <vector>

#include "flight/FlightEvent.h"

class FlightEvents {
  public:
    static void post(const FlightEvent& event);
    // Every event posted since the last drain, oldest first; the queue is empty afterwards.
    static std::vector<FlightEvent> drain();
    static bool empty();
    // Drops what is queued (a scene load, the start of a test).
    static void clear();
};
