#pragma once
// The two radar templates of the game scene, with their icons drawn in code: "Other/FreeModeRadar"
// (runways, homes for sale and owned, job positions active and inactive) and "Other/LevelModeRadar"
// (runways and the rings still to pass). Both sit in the flight display's top-left corner under the
// pause and refresh keys (`FlightDisplayLayout::kRadarSide`, `kRadarMargin`), north up with the
// aircraft's arrow turning with its heading, on a dark plate under a clear frame.
class RadarTemplates {
  public:
    static constexpr const char* kFreeMode = "Other/FreeModeRadar";
    static constexpr const char* kLevelMode = "Other/LevelModeRadar";
    // Scale: world metres per radar pixel before the screen factor; the free radar shows 100 x that
    // across half its side on a screen 1000 pixels high or more (3 km), the level radar 1.5 km.
    static constexpr float kFreeScale = 30.0f;
    static constexpr float kLevelScale = 15.0f;

    static void define();
};
