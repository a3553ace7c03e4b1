#pragma once
// A showcase model's slide in and out: show() switches the object on at startPosition - moveVector and
// slides it to startPosition; hide() slides it back to the offset and switches it off there. Each frame
// the position moves by the factor `speed` along a spherical path about the world origin (direction by
// angle, length linearly), so the motion is per frame and runs on a paused game's time scale too. It
// arrives within 1 mm of the stand (0.1 m of the offset), or where a step no longer brings it closer
// (the resolution of positions far from the origin), and is placed there exactly.
#include <string>

#include <glm/glm.hpp>

#include "platform/Component.h"

class MenuSlideEffect : public Component {
  public:
    static constexpr float kShownDistance = 0.001f;  // m: close enough to the stand to stop
    static constexpr float kHiddenDistance = 0.1f;   // m: close enough to the offset to switch off

    glm::vec3 startPosition{0.0f};            // where it stands when shown; zero: its position when created
    glm::vec3 moveVector{5.5f, 10.0f, 0.0f};  // the offset it slides in from and out to (m)
    float speed = 0.038f;                     // interpolation factor per frame
    std::string command;                      // "show", "hide" or empty

    void show();
    void hide();
    // Unity-style vector slerp: the direction turns by angle, the length changes linearly.
    static glm::vec3 slerp(const glm::vec3& from, const glm::vec3& to, float t);

  protected:
    void awake() override;
    void update() override;
};
