#pragma once
// Tyre grip as a function of slip, engine style. The force factor rises linearly from 0 to
// `extremumValue` at `extremumSlip`, falls to `asymptoteValue` at `asymptoteSlip` and stays there; the
// grip force is factor * stiffness * the wheel's load. A stiffness of 0 gives no grip at all (a forward
// stiffness of 0 lets the wheel roll freely). Forward slip is in m/s of the contact patch against the
// wheel's rolling speed, sideways slip in m/s across the wheel.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // The force factor at a slip (its absolute value is used), stiffness included.
    float evaluate(float slip) const;
};
