/*
 * Input events are only queued as they arrive, and advanceFrame replays them in order against the
 * live touches, then copies the result into the list that readers see. A touch gets one phase per
 * frame, so an event that would need a second one stays queued with all later events of its id. A
 * down takes its hold on the id at once, so the id counts as used before the touch appears, and
 * the hold lasts until the frame after the touch ended.
 */
#include "platform/input/TouchTracker.h"

#include <algorithm>
#include <unordered_set>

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
    ids_.take(id);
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
    for (const Event& e : queue_)
        if (e.kind == Kind::Down) ids_.release(e.id);
    queue_.clear();
    // Live touches get a queued Cancel rather than being erased, so readers still see them
    // Canceled in the next frame.
    for (const Live& l : live_)
        if (l.touch.phase != TouchPhase::Ended && l.touch.phase != TouchPhase::Canceled)
            queue_.push_back({Kind::Cancel, l.touch.fingerId, {}});
}

TouchTracker::Live* TouchTracker::find(int id) {
    const auto it = at_.find(id);
    return it == at_.end() ? nullptr : &live_[it->second];
}

void TouchTracker::advanceFrame() {
    // Touches that ended last frame are gone now, and their ids free.
    live_.erase(std::remove_if(live_.begin(), live_.end(),
                               [this](const Live& l) {
                                   // remove_if calls this once per element, so each ended touch
                                   // gives back exactly one hold.
                                   const bool gone = l.touch.phase == TouchPhase::Ended ||
                                                     l.touch.phase == TouchPhase::Canceled;
                                   if (gone) ids_.release(l.touch.fingerId);
                                   return gone;
                               }),
                live_.end());
    // Erasing shifted the indices, so the map is rebuilt before find() is used below.
    at_.clear();
    for (size_t i = 0; i < live_.size(); ++i) {
        Live& l = live_[i];
        l.lastFramePosition = l.touch.position;
        l.beganThisFrame = l.endedThisFrame = false;
        at_[l.touch.fingerId] = i;
    }

    // Down, up, down of one id between two frames gives Began, then Ended, then Began over three
    // frames, since each pass leaves the rest here in order.
    std::vector<Event> later;
    std::unordered_set<int> blocked;  // ids whose remaining events wait for the next frame
    for (const Event& e : queue_) {
        if (blocked.count(e.id)) {
            later.push_back(e);
            continue;
        }
        Live* l = find(e.id);
        switch (e.kind) {
            case Kind::Down:
                if (l && l->endedThisFrame) {
                    blocked.insert(e.id);
                    later.push_back(e);
                } else if (l) {
                    l->touch.position = e.position;  // a second down of a touch that is down: a move
                    ids_.release(e.id);              // the live touch keeps its own hold
                } else {
                    Live n;  // the down's hold on the id passes to the live touch
                    n.touch.fingerId = e.id;
                    n.touch.position = n.lastFramePosition = e.position;
                    n.touch.phase = TouchPhase::Began;
                    n.beganThisFrame = true;
                    at_[e.id] = live_.size();
                    live_.push_back(n);
                }
                break;
            case Kind::Move:
                if (l && !l->endedThisFrame) l->touch.position = e.position;
                break;
            case Kind::Up:
            case Kind::Cancel:
                if (!l || l->endedThisFrame) break;
                // Ending it now would overwrite Began before any reader saw it.
                if (l->beganThisFrame) {
                    blocked.insert(e.id);
                    later.push_back(e);
                    break;
                }
                // A Cancel carries no real position, so the touch keeps its last one.
                if (e.kind == Kind::Up) l->touch.position = e.position;
                l->touch.phase = e.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                l->endedThisFrame = true;
                break;
        }
    }
    queue_ = std::move(later);

    frame_.clear();
    for (Live& l : live_) {
        // Began and Ended or Canceled were set by the events and must stay. Otherwise a slide from
        // x 10 to 13 gives Moved with a delta of 3, and an unchanged position gives Stationary.
        if (!l.beganThisFrame && !l.endedThisFrame)
            l.touch.phase =
                l.touch.position != l.lastFramePosition ? TouchPhase::Moved : TouchPhase::Stationary;
        l.touch.deltaPosition = l.beganThisFrame ? glm::vec2(0.0f) : l.touch.position - l.lastFramePosition;
        frame_.push_back(l.touch);
    }
}
