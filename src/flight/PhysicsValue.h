#pragma once
// A smoothed scalar: a target set once per physics step and a current value that follows it
// exponentially, at one rate while rising and another while falling, so thrust and drag never jump.
// Rates are per second; each assignment closes rate x step of the remaining gap (all of it when that
// product reaches 1, none for a negative rate). Plain 32-bit float arithmetic throughout.
class PhysicsValue {
  public:
    explicit PhysicsValue(float lerpSpeed);
    PhysicsValue(float lerpUpSpeed, float lerpDownSpeed);

    // The smoothed current value (starts at 0).
    float value() const { return currentValue; }
    // Sets a new target and runs one follow step over the current frame time (inside a physics step,
    // the fixed step length).
    void setValue(float target);
    // The same follow step over an explicit time in seconds.
    void setValue(float target, float deltaTime);

    // Follow rate per second while the current value is below the new target.
    float lerpUpSpeed = 1.0f;
    // Follow rate per second otherwise (target at or below the current value).
    float lerpDownSpeed = 1.0f;

  private:
    float targetValue = 0.0f;
    float currentValue = 0.0f;
};
