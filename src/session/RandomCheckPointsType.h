#pragma once
// Pass the level's neededCheckpointsCount checkpoints, born one after another at random birth places.
// The random checkpoints register like any other, but the total is the level's. Counts down.
#include "session/AbstractType.h"

class RandomCheckPointsType : public AbstractType {
  public:
    void gameStart() override;
    void enterPositionEvent(const std::string& info) override;
    void checkWin() override;
    void timerFinished() override;
    int calculateLevelStars() override;

    int passedCount() const override { return passedCheckpointsCount; }
    int totalCount() const override;

    int passedCheckpointsCount = 0;
};
