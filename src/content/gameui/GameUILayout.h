#pragma once
// Keeps the flight display laid out for the window: before the display's first frame, and in every
// frame in which the screen's size differs from the one last laid out (a window resized or turned), it
// puts each registered group on its anchor at the layout's scale, hands the yoke and the throttle lever
// their new centre, idle end and travel (they keep their deflection), and shows the "turn your device"
// message only on a portrait screen. It sits on the display's root right after the input component,
// so it starts before the controls take their start positions and moves them before they update.
#include <vector>

#include <glm/glm.hpp>

#include "flight/FlightDisplayLayout.h"
#include "platform/Component.h"

class GameObject;
class Transform;
class ThrottleStickScript;
class YokeJoystickScript;

class GameUILayout : public Component {
  public:
    struct Group {
        Transform* transform = nullptr;
        FlightDisplayLayout::Anchor anchor = FlightDisplayLayout::Anchor::Centre;
        glm::vec2 design{0.0f};  // the group's origin from its anchor at scale 1
        float z = 0.0f;          // world z of the group's origin
    };

    std::vector<Group> groups;
    ThrottleStickScript* throttle = nullptr;
    YokeJoystickScript* yoke = nullptr;
    GameObject* turnDeviceMessage = nullptr;

    // The layout last applied.
    const FlightDisplayLayout& layout() const { return layout_; }
    // Lays the display out for the current screen now (whether or not its size changed).
    void apply();

  protected:
    void start() override;
    void update() override;

  private:
    FlightDisplayLayout layout_;
    bool applied_ = false;
};
