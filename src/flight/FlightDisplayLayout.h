#pragma once
// The flight display's layout, the one home of its numbers: where each group of on-screen controls
// sits and how big it is, as a function of the screen's size in pixels. The display's builder places
// its objects by it (and again whenever the window changes size or shape), the yoke and the throttle
// lever take their travel from it, and the autopilot's hands find the controls' travel with it.
//
// Units: world units of the orthographic UI camera, which sees the screen one unit high; display
// points are x right and y up from the screen's centre, so the bottom edge is y = -0.5 and the right
// edge x = aspect / 2. The display's plane sits at world (0, kUiY, 0).
//
// Each group has an anchor on the screen's edge (a corner, an edge's middle or the centre) and its
// objects are designed at scale 1 in the group's frame, from that anchor inwards. Screens at least
// kFullSizeAspect wide (4:3 and wider) show the groups at full size on their edges; narrower ones shrink
// every group evenly so they still fit side by side; a portrait screen also asks the player to turn
// the device (a desktop window may have any shape, so the display still works there).
#include <glm/glm.hpp>

class FlightDisplayLayout {
  public:
    enum class Anchor { BottomLeft, BottomCentre, BottomRight, TopLeft, TopCentre, TopRight, Centre };

    // World y of the screen's centre: the display sits well away from the world's own objects.
    static constexpr float kUiY = -1000.0f;
    // Narrowest screen (width / height) that shows the groups at full size.
    static constexpr float kFullSizeAspect = 4.0f / 3.0f;

    // The design at scale 1, in each group's frame (from its anchor).
    // Yoke (BottomLeft): the knob's centre and its travel each way (half the side of its square).
    static constexpr glm::vec2 kYokeCentre{0.27f, 0.25f};
    static constexpr float kYokeTravel = 0.13f;
    // Throttle (BottomRight): the lever's idle point and its travel upwards.
    static constexpr glm::vec2 kThrottleIdle{-0.11f, 0.08f};
    static constexpr float kThrottleTravel = 0.33f;
    // The column of switches beside the throttle (BottomRight): its x, the lowest key's centre, the
    // keys' size and the step between them.
    static constexpr float kSwitchColumnX = -0.30f;
    static constexpr float kSwitchBottomY = 0.075f;
    static constexpr glm::vec2 kSwitchSize{0.16f, 0.11f};
    static constexpr float kSwitchStep = 0.126f;
    // Rudder keys (BottomCentre), either side of the middle.
    static constexpr glm::vec2 kRudderRight{0.085f, 0.075f};
    static constexpr glm::vec2 kRudderSize{0.15f, 0.11f};
    // Round keys at the top corners: pause and refresh (TopLeft), the camera switch (TopRight).
    static constexpr glm::vec2 kPauseButton{0.075f, -0.075f};
    static constexpr glm::vec2 kRefreshButton{0.2f, -0.075f};
    static constexpr glm::vec2 kCameraButton{-0.075f, -0.075f};
    static constexpr glm::vec2 kCornerButtonSize{0.11f, 0.11f};
    // The cockpit panel's band (TopCentre) and the message line (Centre).
    static constexpr glm::vec2 kPanelSize{0.56f, 0.19f};
    static constexpr glm::vec2 kMessageLine{0.0f, 0.12f};
    // The radar (drawn in pixels on the immediate-mode pass, so in screen heights here): its side, and
    // the margin of its top-left corner from the screen's top-left corner (x right, y down), under the
    // pause and refresh keys and clear of the yoke below it.
    static constexpr float kRadarSide = 0.22f;
    static constexpr glm::vec2 kRadarMargin{0.02f, 0.155f};

    // The layout of a screen `width` x `height` pixels (a zero or negative size counts as 16:9).
    static FlightDisplayLayout forScreen(int width, int height);

    int width = 1280, height = 720;  // pixels
    float aspect = 16.0f / 9.0f;     // width / height
    float halfWidth = 8.0f / 9.0f;   // display units from the centre to a side edge
    float scale = 1.0f;              // of every group: 1 from kFullSizeAspect on, smaller below
    bool portrait = false;           // taller than wide: the display asks to turn the device

    // A group's anchor, in display points.
    glm::vec2 anchor(Anchor a) const;
    // A point of a group's design (scale 1, from its anchor) in display points.
    glm::vec2 place(Anchor a, glm::vec2 design) const { return anchor(a) + design * scale; }
    // Display points to world (on the display's plane, at depth z) and to pixels (origin bottom left,
    // as touches).
    glm::vec3 toWorld(glm::vec2 display, float z = 0.0f) const;
    glm::vec2 toPixels(glm::vec2 display) const;

    // The controls as they sit on this screen (display points and display units).
    glm::vec2 yokeCentre() const { return place(Anchor::BottomLeft, kYokeCentre); }
    float yokeTravel() const { return kYokeTravel * scale; }
    glm::vec2 throttleIdle() const { return place(Anchor::BottomRight, kThrottleIdle); }
    float throttleTravel() const { return kThrottleTravel * scale; }

    bool operator==(const FlightDisplayLayout& o) const { return width == o.width && height == o.height; }
};
