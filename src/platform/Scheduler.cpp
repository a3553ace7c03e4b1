#include "platform/Scheduler.h"

#include <algorithm>

#include "platform/Component.h"

void Scheduler::schedule(Component* owner, const std::string& method, float delay, float interval) {
    if (!owner) return;
    entries_.push_back(Entry{Ref<Component>(owner), owner, method, now_ + std::max(0.0f, delay),
                             interval < 0.0f ? -1.0 : double(interval), nextOrder_++});
}

void Scheduler::cancel(const Component* owner, const std::string* method) {
    for (auto& e : entries_)
        if (e.key == owner && (!method || e.method == *method)) e.cancelled = true;
}

bool Scheduler::isScheduled(const Component* owner, const std::string* method) const {
    for (const auto& e : entries_)
        if (!e.cancelled && e.key == owner && e.owner && (!method || e.method == *method)) return true;
    return false;
}

void Scheduler::run(double now) {
    now_ = now;
    // A repeating call with a tiny interval must not lock the frame; it catches up at most this often.
    constexpr int kMaxCallsPerPass = 4096;
    for (int calls = 0; calls < kMaxCallsPerPass; ++calls) {
        Entry* next = nullptr;
        for (auto& e : entries_) {
            if (e.cancelled || e.due > now) continue;
            if (!next || e.due < next->due || (e.due == next->due && e.order < next->order)) next = &e;
        }
        if (!next) break;
        Component* owner = next->owner.get();
        const std::string method = next->method;
        if (!owner || owner->isDestroyed()) {
            next->cancelled = true;
            continue;
        }
        if (next->interval < 0.0) {
            next->cancelled = true;
        } else {
            // A zero interval runs once per pass.
            next->due = next->interval > 0.0 ? next->due + next->interval : now + 1e-9;
            next->order = nextOrder_++;
        }
        owner->callMethod(method);  // may schedule or cancel; entries_ may grow, so `next` is dead now
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.cancelled || !e.owner; }),
                   entries_.end());
}
