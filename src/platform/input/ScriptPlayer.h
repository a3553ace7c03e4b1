#pragma once
// Plays an InputScript into the input system: each event starts in the first frame whose time (or
// number) it names, then touches slide and lift, keys are let go and tilts ease over the seconds the
// event gives. Runs at the start of the frame, before the frame's input is settled, so a scripted tap
// is Began in the frame it is due.
#include <cstddef>
#include <vector>

#include "platform/input/InputScript.h"

class InputSystem;

class ScriptPlayer {
  public:
    explicit ScriptPlayer(InputScript script);

    // `clock`: real seconds of every frame so far, this one included; `frame`: this frame's number.
    void update(InputSystem& input, double clock, int frame);
    bool finished() const;

  private:
    struct Running {
        const InputScript::Action* action;
        double start;
        int touchId = -1;
        glm::vec2 from{0.0f}, to{0.0f};
        float fromRoll = 0.0f, fromPitch = 0.0f;
        bool done = false;
    };
    void start(InputSystem& input, const InputScript::Action& a, double clock);
    void step(InputSystem& input, Running& r, double clock);
    bool resolve(InputSystem& input, const InputScript::Point& p, const InputScript::Action& a, double clock,
                 glm::vec2& out) const;

    InputScript script_;
    // Indices of the events by time and by frame, each in due order (file order among equals), and how
    // far each has been started: a frame looks only at the events that fall due in it.
    std::vector<size_t> byTime_, byFrame_;
    size_t nextByTime_ = 0, nextByFrame_ = 0;
    std::vector<Running> running_;
};
