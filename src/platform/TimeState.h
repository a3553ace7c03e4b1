#pragma once
// The world's clock values behind Time's static accessors.
struct TimeState {
    double time = 0.0;          // scaled game seconds
    double fixedTime = 0.0;     // scaled game seconds of the latest fixed step
    double unscaledTime = 0.0;  // real seconds the world has run
    double accumulator = 0.0;   // scaled seconds not yet stepped
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    int frameCount = 0;
    int targetFrameRate = -1;
    int fixedStepsThisFrame = 0;
    bool inFixedStep = false;
};
