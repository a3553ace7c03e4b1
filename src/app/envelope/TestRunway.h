#pragma once
// The flight-test field: a long straight runway along +z (static boxes on layer "Runway", top at y = 0,
// 60 m wide, in 1 km pieces so contacts stay near each piece's origin) set in flat terrain 0.3 m lower
// (layer "Default"). The aircraft starts at z = 0 heading +z and lands straight ahead.
class TestRunway {
  public:
    static constexpr float kWidth = 60.0f;          // m
    static constexpr float kPieceLength = 1000.0f;  // m
    static constexpr float kTerrainDrop = 0.3f;     // m below the runway surface

    // Builds the field in the current world, from z = -500 to z = length.
    static void build(float length);
    // True when the point lies over the runway's surface.
    static bool onRunway(float x, float z, float length);
};
