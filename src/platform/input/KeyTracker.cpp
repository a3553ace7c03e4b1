/*
 * Queues presses and releases as they arrive and applies them in advanceFrame(), so held, down and
 * up stay fixed between two calls.
 */
#include "platform/input/KeyTracker.h"

#include <algorithm>

void KeyTracker::press(KeyCode key) {
    if (key != KeyCode::None && key != KeyCode::Count) queue_.emplace_back(key, true);
}

void KeyTracker::release(KeyCode key) {
    if (key != KeyCode::None && key != KeyCode::Count) queue_.emplace_back(key, false);
}

void KeyTracker::releaseAll() {
    // Waiting presses are dropped too; otherwise a key could go down after focus is lost.
    queue_.clear();
    for (size_t k = 0; k < keys_.size(); ++k)
        if (keys_[k].held) queue_.emplace_back(KeyCode(k), false);
}

bool KeyTracker::anyHeld() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const State& s) { return s.held; });
}

bool KeyTracker::anyDown() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const State& s) { return s.down; });
}

// With press, release, press queued for a key that is up, frame 1 shows down, frame 2 up and frame
// 3 down again. Once one event of a key waits, its later ones wait too, which keeps their order.
void KeyTracker::advanceFrame() {
    for (State& s : keys_) s.down = s.up = false;
    std::vector<std::pair<KeyCode, bool>> later;
    std::array<bool, size_t(KeyCode::Count)> blocked{};
    for (const auto& [key, pressed] : queue_) {
        State& s = keys_[size_t(key)];
        if (blocked[size_t(key)] || (pressed ? s.up : s.down)) {
            // This key already changed this frame the other way: the event waits a frame.
            blocked[size_t(key)] = true;
            later.emplace_back(key, pressed);
            continue;
        }
        if (pressed && !s.held) s.held = s.down = true;
        if (!pressed && s.held) {
            s.held = false;
            s.up = true;
        }
    }
    queue_ = std::move(later);
}
