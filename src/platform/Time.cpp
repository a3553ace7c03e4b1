/*
 * Reads and sets the clock values of the current world, looked up on every call, so nothing is
 * cached across a change of world. During a fixed step, deltaTime and time switch to the step's
 * clock.
 */
#include "platform/Time.h"

#include "platform/World.h"

namespace {
TimeState& state() {
    return World::current().time();
}
}  // namespace

float Time::deltaTime() {
    const TimeState& t = state();
    // The step length ignores the scale except at 0: at half speed it is still 0.02 s.
    return t.inFixedStep ? kFixedDeltaTime * (t.timeScale > 0 ? 1.0f : 0.0f) : t.deltaTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
float Time::time() {
    return float(timeAsDouble());
}
double Time::timeAsDouble() {
    const TimeState& t = state();
    return t.inFixedStep ? t.fixedTime : t.time;
}
float Time::unscaledTime() {
    return float(state().unscaledTime);
}
float Time::timeScale() {
    return state().timeScale;
}
void Time::setTimeScale(float scale) {
    state().timeScale = scale < 0.0f ? 0.0f : scale;
}
int Time::frameCount() {
    return state().frameCount;
}
int Time::targetFrameRate() {
    return state().targetFrameRate;
}
void Time::setTargetFrameRate(int fps) {
    state().targetFrameRate = fps;
}
int Time::fixedStepsThisFrame() {
    return state().fixedStepsThisFrame;
}
bool Time::inFixedStep() {
    return state().inFixedStep;
}
