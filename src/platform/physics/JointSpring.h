#pragma once
// A suspension spring: `spring` N/m, `damper` N*s/m, `targetPosition` the rest point along the
// suspension travel (0 = fully extended, 1 = fully compressed).
struct JointSpring {
    float spring = 35000.0f;
    float damper = 4500.0f;
    float targetPosition = 0.5f;
};
