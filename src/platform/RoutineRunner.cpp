#include "platform/RoutineRunner.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/TimeState.h"

void RoutineRunner::start(Component* owner, Routine routine) {
    if (!owner || routine.done()) return;
    // The body runs at once up to its first wait, as a started routine does.
    routine.handle().resume();
    if (routine.done()) return;
    Running r{Ref<Component>(owner), owner, std::move(routine)};
    running_.push_back(std::move(r));
}

void RoutineRunner::stopFor(const Component* owner) {
    for (auto& r : running_)
        if (r.key == owner) r.stopped = true;
}

void RoutineRunner::arm(Running& r, const TimeState& time) {
    const RoutineWait& w = r.routine.handle().promise().wait;
    if (w.kind == RoutineWait::Kind::GameSeconds) r.resumeAt = time.time + w.seconds;
    if (w.kind == RoutineWait::Kind::RealSeconds) r.resumeAt = time.unscaledTime + w.seconds;
    r.armedFrame = time.frameCount;
    r.armed = true;
}

bool RoutineRunner::ready(Running& r, const TimeState& time) {
    const RoutineWait& w = r.routine.handle().promise().wait;
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame:
            return time.frameCount > r.armedFrame;
        case RoutineWait::Kind::GameSeconds:
            return time.time >= r.resumeAt;
        case RoutineWait::Kind::RealSeconds:
            return time.unscaledTime >= r.resumeAt;
        case RoutineWait::Kind::Until:
            return !w.until || w.until();
    }
    return true;
}

void RoutineRunner::run(const TimeState& time) {
    // Index loop: a resumed routine may start others, which join the next pass.
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        Running& r = running_[i];
        // A routine started during this frame waits from now.
        if (!r.armed) arm(r, time);
        Component* owner = r.owner.get();
        if (r.stopped || !owner || owner->isDestroyed() || !owner->gameObject()->activeInHierarchy()) {
            r.stopped = true;
            continue;
        }
        if (!ready(r, time)) continue;
        Routine::Handle h = r.routine.handle();
        h.resume();
        // `r` may dangle if the body started a routine; re-index.
        Running& again = running_[i];
        if (again.routine.done())
            again.stopped = true;
        else
            arm(again, time);
    }
    running_.erase(
        std::remove_if(running_.begin(), running_.end(), [](const Running& r) { return r.stopped; }),
        running_.end());
}
