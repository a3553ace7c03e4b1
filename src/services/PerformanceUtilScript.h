#pragma once
// The frame rate as players meet it: a running average of every immediate-mode pass at time scale 1
// (paused and slowed play is not measured), reported as a bucket event 5 s after the scene starts and
// every 10 s from 15 s on, and handed to `QualityManager`, which picks the graphics mode for it (unless
// the player fixed one). With the developer overlay (F3) the current rate shows in a box at the bottom.
#include <string>

#include "platform/Component.h"
#include "services/QualityManager.h"

class PerformanceUtilScript : public Component {
  public:
    PerformanceUtilScript();

    bool showGUI = false;  // the box also shows while the developer overlay does
    static inline float avgFPS = 0.0f;
    std::string FPSstring;
    float FPSupdateTime = 0.0f;

    // Off for runs whose frame time is not measured but set (headless runs play fixed 1/45 s frames).
    static inline bool measuring = true;

    // The bucket event and the mode for an average; sendAnalytics uses them.
    static const char* bucketFor(float fps);
    static QualityManager::QualityMode modeFor(float fps);
    // One pass's sample (frames per second).
    static void addSample(float fps);
    void sendAnalytics();

    static void resetForTests();

  protected:
    void start() override;
    void onGUI() override;
};
