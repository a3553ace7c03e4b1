#pragma once
// Calls of a component's own methods by name, once after a delay or repeating, in game time. Due calls
// run in order of their due time (then of scheduling); a repeat keeps its phase (no drift). A call whose
// component has gone, or whose method name is unknown, does nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Ref.h"

class Component;

class Scheduler {
  public:
    // `interval` < 0 schedules a single call.
    void schedule(Component* owner, const std::string& method, float delay, float interval);
    // A null method cancels every call of the owner.
    void cancel(const Component* owner, const std::string* method);
    bool isScheduled(const Component* owner, const std::string* method) const;
    // Runs every call due at `now` (game seconds).
    void run(double now);
    void clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }
    void setNow(double now) { now_ = now; }

  private:
    struct Entry {
        Ref<Component> owner;
        const Component* key;  // identity for cancel, valid only while owner is alive
        std::string method;
        double due;
        double interval;
        uint64_t order;
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
    uint64_t nextOrder_ = 0;
    double now_ = 0.0;
};
