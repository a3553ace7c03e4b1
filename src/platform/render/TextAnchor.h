#pragma once
// Where a block of text sits relative to its point or rectangle, and how its lines line up.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class TextAlignment { Left, Center, Right };
