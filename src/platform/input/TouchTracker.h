#pragma once
// Turns down, move and up events into per-frame touches with phases (see Touch.h). Events may come at
// any time between frames; advanceFrame() settles them into the touches of the new frame. When one
// touch would need two phases in one frame (down and up between two frames), the later event waits
// for the next frame.
#include <unordered_map>
#include <vector>

#include "platform/input/Touch.h"
#include "platform/input/TouchIds.h"

class TouchTracker {
  public:
    void down(int id, glm::vec2 position);
    void move(int id, glm::vec2 position);
    void up(int id, glm::vec2 position);
    void cancel(int id);
    // Cancels every touch (focus lost).
    void cancelAll();

    void advanceFrame();
    // This frame's touches in the order they began.
    const std::vector<Touch>& touches() const { return frame_; }
    // A touch with this id is down or has a down event waiting.
    bool inUse(int id) const { return ids_.taken(id); }
    // The lowest id from 1 that no touch uses (constant time for the usual case of ids handed out in
    // turn, logarithmic at worst).
    int freeId() { return ids_.lowestFree(); }

  private:
    enum class Kind { Down, Move, Up, Cancel };
    struct Event {
        Kind kind;
        int id;
        glm::vec2 position;
    };
    struct Live {
        Touch touch;
        glm::vec2 lastFramePosition{0.0f};
        bool beganThisFrame = false;
        bool endedThisFrame = false;
    };
    Live* find(int id);

    std::vector<Event> queue_;
    std::vector<Live> live_;              // in the order they began
    std::unordered_map<int, size_t> at_;  // id -> index in live_
    std::vector<Touch> frame_;
    TouchIds ids_;  // held by each queued down and by each live touch
};
