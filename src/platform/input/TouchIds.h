#pragma once
// The touch ids in use, and the lowest free one from 1, each in constant or logarithmic time however
// many touches are down: an id is taken from its down event until its touch is gone. Ids below 1 (the
// mouse is 0) are never handed out.
#include <set>
#include <unordered_map>

class TouchIds {
  public:
    // One more hold on `id` (a touch may be held by its queued down and by its live touch at once).
    void take(int id);
    // One hold less; the id is free when none is left.
    void release(int id);
    bool taken(int id) const { return holds_.count(id) != 0; }
    // The lowest id from 1 that nobody holds.
    int lowestFree();
    void clear();

  private:
    std::unordered_map<int, int> holds_;  // id -> number of holds
    // Every id in [1, top_) is held or in free_; ids from top_ may be held by explicit choice.
    std::set<int> free_;
    int top_ = 1;
};
