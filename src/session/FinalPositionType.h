#pragma once
// Reach the finish zone (at rest, pointing along it) after passing any placed checkpoints; a
// checkpoint alone never wins.
//
// A level without a time limit counts up: the time flown measures the stars, and the play is lost when
// it passes 170 percent of the good finish time (never when that time is 0). A level with a time limit
// counts down, and then the count-down rule of the checkpoint levels holds: stars from the time left,
// lost on time when it reaches 0. (Measuring a count-down by the count-up rule would give three stars
// to the slowest pilot and a loss to a fast one.)
#include "session/AbstractType.h"

class FinalPositionType : public AbstractType {
  public:
    void registerCheckpoint() override;
    void enterPositionEvent(const std::string& info) override;
    void checkWin() override;
    void timerFinished() override;
    int calculateLevelStars() override;

    int passedCount() const override { return passedCheckpointsCount; }
    int totalCount() const override { return registeredCheckpointsCount; }

    // The count-up star rule. t: seconds flown, g: the good finish time; 32-bit, in the written order.
    static int countUpStars(float t, float g);

    int registeredCheckpointsCount = 0;
    int passedCheckpointsCount = 0;

  private:
    static bool countsDown();
};
