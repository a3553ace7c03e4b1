#pragma once
// The developer overlay (F3): frame time, fixed steps per frame, and the cost of physics and rendering.
// Systems the renderer does not know (physics) hand in their cost through a source the app sets.
#include <functional>
#include <string>

struct RenderStats;

class DevOverlay {
  public:
    static bool visible();
    static void setVisible(bool visible);
    static void toggle();
    // A named cost in milliseconds per frame ("physics"), read while the overlay shows.
    static void setCostSource(const std::string& name, std::function<float()> milliseconds);

    // Draws the overlay inside the renderer's ImGui frame. wallFrameMs: real time between frames.
    static void draw(const RenderStats& stats, float wallFrameMs);
};
