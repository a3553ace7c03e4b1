#pragma once
// One finger on the screen (or the mouse, as touch 0) as seen in one frame.
//
// Positions are in pixels of the drawable with the origin at the BOTTOM-LEFT corner, x to the right
// and y up (the convention of Camera::screenPointToRay and Camera::worldToScreenPoint).
//
// Phases: a touch is Began in the frame it goes down, then Moved or Stationary in each frame it rests
// or slides, and Ended (lifted) or Canceled (taken away by the system, e.g. focus lost) in the frame
// it goes; the frame after that it is gone. A touch that goes down and up between two frames is still
// Began in one frame and Ended in the next, so every tap is seen.
#include <glm/glm.hpp>

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;               // 0 is the mouse; fingers and scripted touches count from 1
    glm::vec2 position{0.0f};       // pixels, bottom-left origin
    glm::vec2 deltaPosition{0.0f};  // pixels moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

const char* touchPhaseName(TouchPhase phase);
