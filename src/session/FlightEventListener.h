#pragma once
// The session's ear on the flight model: an engine system, added after the physics, that drains
// `FlightEvents` after every physics step and once more at the end of every frame (the end of a
// crash is a call scheduled 0.2 s after it, so it falls outside a step), and before a scene load
// takes the aircraft away. A crash's end becomes `GameManager::doDeathAction` with its reason; the
// other events are for the parts that show or sound them.
#include "platform/EngineSystem.h"

struct FlightEvent;

class FlightEventListener : public EngineSystem {
  public:
    void fixedStep(World& world, float fixedDeltaTime) override;
    void endFrame(World& world) override;
    void sceneUnloading(World& world) override;

    // Hands every queued event to the session, oldest first.
    static void drain();
    static void handle(const FlightEvent& event);
};
