#include "platform/input/TouchIds.h"

void TouchIds::take(int id) {
    if (holds_[id]++ == 0 && id < top_) free_.erase(id);
}

void TouchIds::release(int id) {
    auto it = holds_.find(id);
    if (it == holds_.end()) return;
    if (--it->second > 0) return;
    holds_.erase(it);
    if (id >= 1 && id < top_) free_.insert(id);
}

int TouchIds::lowestFree() {
    if (!free_.empty()) return *free_.begin();
    // Every id below top_ is held; the ids above it that are held were chosen by their callers.
    while (taken(top_)) ++top_;
    return top_;
}

void TouchIds::clear() {
    holds_.clear();
    free_.clear();
    top_ = 1;
}
