/*
 * Collects touch events in a queue and, once per frame, replays them onto the list of live
 * touches, then copies that list into the snapshot callers read. Until advanceFrame runs, down,
 * move, up and cancel change nothing visible in touches(). An id may begin or end in a frame but
 * not both, so an event that would break this is held back together with the later events of its
 * id, in order.
 */
#include "platform/input/TouchTracker.h"

#include <algorithm>

const char* touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "?";
}

void TouchTracker::down(int id, glm::vec2 p) {
    queue_.push_back({Kind::Down, id, p});
}
void TouchTracker::move(int id, glm::vec2 p) {
    queue_.push_back({Kind::Move, id, p});
}
void TouchTracker::up(int id, glm::vec2 p) {
    queue_.push_back({Kind::Up, id, p});
}
void TouchTracker::cancel(int id) {
    queue_.push_back({Kind::Cancel, id, {}});
}

void TouchTracker::cancelAll() {
    // Waiting downs never happen; everything down goes as Canceled.
    queue_.clear();
    // Touches that have already ended stay in live_ until the next advanceFrame drops them, so
    // they need no cancel.
    for (const Live& l : live_)
        if (l.touch.phase != TouchPhase::Ended && l.touch.phase != TouchPhase::Canceled)
            queue_.push_back({Kind::Cancel, l.touch.fingerId, {}});
}

// Both lists count: a new down is in the queue alone until the next frame, and a touch that has
// ended keeps its id busy until it is dropped.
bool TouchTracker::inUse(int id) const {
    for (const Live& l : live_)
        if (l.touch.fingerId == id) return true;
    for (const Event& e : queue_)
        if (e.id == id) return true;
    return false;
}

TouchTracker::Live* TouchTracker::find(int id) {
    for (Live& l : live_)
        if (l.touch.fingerId == id) return &l;
    return nullptr;
}

void TouchTracker::advanceFrame() {
    // Touches that ended last frame are gone now.
    live_.erase(std::remove_if(live_.begin(), live_.end(),
                               [](const Live& l) {
                                   return l.touch.phase == TouchPhase::Ended ||
                                          l.touch.phase == TouchPhase::Canceled;
                               }),
                live_.end());
    // The baseline is taken before any event is applied, so several moves in one frame add up to
    // one delta.
    for (Live& l : live_) {
        l.lastFramePosition = l.touch.position;
        l.beganThisFrame = l.endedThisFrame = false;
    }

    std::vector<Event> later;
    // Down, up, down of one id between two frames gives Began, then Ended, then Began over three
    // frames.
    std::vector<int> blocked;  // ids whose remaining events wait for the next frame
    auto isBlocked = [&](int id) { return std::find(blocked.begin(), blocked.end(), id) != blocked.end(); };
    for (const Event& e : queue_) {
        if (isBlocked(e.id)) {
            later.push_back(e);
            continue;
        }
        Live* l = find(e.id);
        switch (e.kind) {
            case Kind::Down:
                if (l && l->endedThisFrame) {
                    blocked.push_back(e.id);
                    later.push_back(e);
                } else if (l) {
                    l->touch.position = e.position;  // a second down of a touch that is down: a move
                } else {
                    Live n;
                    n.touch.fingerId = e.id;
                    n.touch.position = n.lastFramePosition = e.position;
                    n.touch.phase = TouchPhase::Began;
                    n.beganThisFrame = true;
                    live_.push_back(n);
                }
                break;
            case Kind::Move:
                if (l && !l->endedThisFrame) l->touch.position = e.position;
                break;
            case Kind::Up:
            case Kind::Cancel:
                if (!l || l->endedThisFrame) break;
                if (l->beganThisFrame) {
                    blocked.push_back(e.id);
                    later.push_back(e);
                    break;
                }
                // A cancel carries no position, so the touch keeps its last one.
                if (e.kind == Kind::Up) l->touch.position = e.position;
                l->touch.phase = e.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                l->endedThisFrame = true;
                break;
        }
    }
    queue_ = std::move(later);

    frame_.clear();
    for (Live& l : live_) {
        if (!l.beganThisFrame && !l.endedThisFrame)
            l.touch.phase =
                l.touch.position != l.lastFramePosition ? TouchPhase::Moved : TouchPhase::Stationary;
        // Movement within the first frame is not reported: down at x 10 and moved to 14 gives
        // delta 0, and the next frame measures from 14.
        l.touch.deltaPosition = l.beganThisFrame ? glm::vec2(0.0f) : l.touch.position - l.lastFramePosition;
        frame_.push_back(l.touch);
    }
}
