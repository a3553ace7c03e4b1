#pragma once
// The approach lights of every runway end: a row of four lamps on the left of the runway, level with
// the aim point (kAimPoint past the threshold, where the landing coach scores from), as scene objects
// of their own with an `ApproachLightsScript` each, so they show from far out whether or not the
// runway's island has streamed in. The lamps' looks are built once and shared.
#include <memory>

#include "content/world/WorldData.h"
#include "world/ApproachLightsScript.h"

class GameObject;

class ApproachLightsBuilder {
  public:
    static constexpr float kAimPoint = 300.0f;   // m past the threshold (assets/coach/landing.toml)
    static constexpr float kFromEdge = 15.0f;    // m from the runway's edge to the nearest lamp
    static constexpr float kLampSpacing = 9.0f;  // m between lamps of the smallest look

    // The shared looks (four lamps, 0 to 4 of them white, each size).
    static std::shared_ptr<const ApproachLightsScript::Looks> looks();
    // The rows of both ends of every runway, under one object "ApproachLights".
    static GameObject* build(const WorldData& world);
    // One row for the end of `runway` landed on from its threshold (`reversed` false) or its far end.
    static GameObject* buildEnd(const RunwayData& runway, bool reversed, GameObject* parent);
};
