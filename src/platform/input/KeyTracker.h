#pragma once
// Held keys and the keys that went down or up this frame. A key pressed and released between two
// frames is down in one frame and up in the next, so no press is lost.
#include <array>
#include <vector>

#include "platform/input/KeyCode.h"

class KeyTracker {
  public:
    void press(KeyCode key);
    void release(KeyCode key);
    // Lets go of every key (focus lost); they are up in the next frame.
    void releaseAll();
    void advanceFrame();

    bool held(KeyCode key) const { return state(key).held; }
    bool down(KeyCode key) const { return state(key).down; }
    bool up(KeyCode key) const { return state(key).up; }
    bool anyHeld() const;
    bool anyDown() const;

  private:
    struct State {
        bool held = false, down = false, up = false;
    };
    const State& state(KeyCode key) const { return keys_[size_t(key)]; }
    std::array<State, size_t(KeyCode::Count)> keys_{};
    std::vector<std::pair<KeyCode, bool>> queue_;  // key, pressed
};
