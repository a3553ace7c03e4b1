#pragma once
// The win rule of a mission or lesson. GameManager creates the one that fits the level at the start
// of each play; checkpoints, finish zones and the timer report to it through GameManager. The base
// rule reacts to nothing and always estimates three stars.
#include <string>

class AbstractType {
  public:
    virtual ~AbstractType() = default;

    // Once, right after the handler is created.
    virtual void gameStart() {}
    virtual void checkWin() {}
    // Every physics step in which the timer's star estimate is 0 or less.
    virtual void timerFinished() {}
    // Once for every checkpoint when it starts.
    virtual void registerCheckpoint() {}
    // "checkpoint" when one is passed; "finish" every step the aircraft rests right in a finish zone.
    virtual void enterPositionEvent(const std::string& info) {}
    // 0..3 from the level time.
    virtual int calculateLevelStars() { return 3; }

    // Passed and total checkpoints, for the run report (0/0 for the base rule).
    virtual int passedCount() const { return 0; }
    virtual int totalCount() const { return 0; }
};
