#pragma once
// The rewards of a won mission or lesson, written together: the pilot's rank, the progress (the next
// mission or lesson opens), the mission's money award on its first win and a better star score. All of
// it is one store transaction, so a game ended at any moment has either paid and recorded the win or
// done neither (a win recorded unpaid, or paid and paid again on the next win, cannot happen).
//
// Rank rules, in order, each on the rank the previous left and only ever raising it (mission ids
// start at 0): the second mission or lesson 1 of a group gives rank 1, the sixth mission rank 2, the
// tenth rank 3, the last mission rank 4.
#include <string>

#include "session/GameManager.h"

class Level;

class WinSettlement {
  public:
    static constexpr const char* kFirstWin = "Great job Pilot! Congratulations!";
    static constexpr const char* kAgain = "AGAIN a great job!";
    static constexpr const char* kBetter = "Much more better, good job!";

    struct Result {
        std::string description;   // the praise line
        std::string reward;        // missions: the money paid, "0$" on a replay
        bool showNext = false;     // a next mission or lesson exists
        int trainingProgress = 0;  // lessons: the group's progress after this win
        bool starsImproved = false;
        int stars = 0;  // of this win
        int rank = 0;   // after this win
    };

    // `stars` 0..3 of this win. Training uses the training catalogue's selected group.
    static Result settle(GameManager::GameMode mode, const Level& level, int stars);
    // The rank rules alone (inside settle's transaction).
    static void setPilotRank(GameManager::GameMode mode, int levelId);
};
