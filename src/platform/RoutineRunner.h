#pragma once
// The world's running routines, each owned by a component.
#include <vector>

#include "platform/Ref.h"
#include "platform/Routine.h"

class Component;
struct TimeState;

class RoutineRunner {
  public:
    void start(Component* owner, Routine routine);
    void stopFor(const Component* owner);
    // Resumes every routine whose wait is over; drops those whose owner has gone or is inactive.
    void run(const TimeState& time);
    size_t size() const { return running_.size(); }
    void clear() { running_.clear(); }

  private:
    struct Running {
        Ref<Component> owner;
        const Component* key;
        Routine routine;
        double resumeAt = 0.0;  // game or real seconds, by the wait's kind
        int armedFrame = -1;    // the frame in which the current wait began
        bool armed = false;
        bool stopped = false;
    };
    bool ready(Running& r, const TimeState& time);
    void arm(Running& r, const TimeState& time);
    std::vector<Running> running_;
};
