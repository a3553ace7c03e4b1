#pragma once
// Pass every placed checkpoint. The level's timer counts down, so the time left measures the stars.
#include "session/AbstractType.h"

class CheckPointsType : public AbstractType {
  public:
    void registerCheckpoint() override;
    void enterPositionEvent(const std::string& info) override;
    void checkWin() override;
    void timerFinished() override;
    int calculateLevelStars() override;

    int passedCount() const override { return passedCheckpointsCount; }
    int totalCount() const override { return registeredCheckpointsCount; }

    // The count-down star rule, shared with the other rules that count down. t: seconds left, g: the
    // level's good finish time, both in seconds; 32-bit arithmetic in the written order.
    static int countDownStars(float t, float g);

    int registeredCheckpointsCount = 0;
    int passedCheckpointsCount = 0;
};
