#pragma once
// An axis-aligned rectangle. Immediate-mode drawing uses screen pixels with the origin at the top left
// and y growing downwards; a camera's viewport uses fractions of the screen from the bottom left.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool contains(float px, float py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
};
