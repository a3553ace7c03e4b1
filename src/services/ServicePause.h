#pragma once
// While a screen of the services covers the game (an interstitial, the review card, the leaderboard or
// achievements page) the game stands paused and silent: time scale 0 and the listener muted, as when
// the window loses focus. The first hold saves the time scale and the volume, the last release puts
// them back, and the first frame after it is clamped like the first frame after a loss of focus (the
// windowed loop asks `takeResumeClamp`). Holds are counted, so two screens in a row stay paused.
// Main thread only.
class ServicePause {
  public:
    static void hold();
    static void release();
    static bool held();
    // Once a frame while held: a scene that starts under the screen sets its own time scale (a mission
    // begins at 1); that becomes the scale to return to, and the pause goes on.
    static void keep();
    // True once after the last release.
    static bool takeResumeClamp();
    static void resetForTests();
};
