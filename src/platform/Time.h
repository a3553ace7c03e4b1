#pragma once
// Frame and game time of the current world. Game time is scaled by timeScale; at scale 0 no fixed step
// runs, the frame time is 0, and game-time schedules and routines stand still.
class World;

class Time {
  public:
    static constexpr float kFixedDeltaTime = 0.02f;  // seconds per physics step
    static constexpr float kMaxFrameTime = 0.25f;    // longer frames are clamped (seconds)
    static constexpr int kMaxFixedStepsPerFrame = 8;

    // Scaled seconds of this frame; inside fixedUpdate, the fixed step.
    static float deltaTime();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float unscaledDeltaTime();
    // Scaled game seconds since the world started; inside fixedUpdate, the time of that step.
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static int frameCount();
    // Frames per second the loop aims at in a window; -1 for no limit.
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    // Fixed steps run in the latest frame (0 or more).
    static int fixedStepsThisFrame();
    static bool inFixedStep();
};
