/*
 * Turns a won mission or lesson into saved progress. settle() wraps its writes in one PlayerModel
 * transaction: it applies the rank rules, then takes the training or the mission branch, filling a
 * Result for the caller on the way. Rank and money are read back once the transaction call has
 * returned, so the result and the log line show the settled values.
 */
#include "menus/WinSettlement.h"

#include "platform/Log.h"
#include "progress/Level.h"
#include "progress/Levels.h"
#include "progress/PlayerModel.h"
#include "progress/TrainingLevels.h"

void WinSettlement::setPilotRank(GameManager::GameMode mode, int id) {
    using Mode = GameManager::GameMode;
    PlayerModel& player = PlayerModel::instance();
    const bool mission = mode == Mode::Mission;
    const bool training = mode == Mode::Training;
    // The upper bound in each test keeps a replay from lowering the rank. Winning mission 5 at
    // rank 0 goes straight to rank 2.
    if (id == 1 && (training || mission) && player.playerRank() < 1) player.setPlayerRank(1);
    if (id == 5 && mission && player.playerRank() <= 1) player.setPlayerRank(2);
    if (id == 9 && mission && player.playerRank() <= 2) player.setPlayerRank(3);
    if (mission && !Levels::instance().getByIndex(id + 1) && player.playerRank() <= 3)
        player.setPlayerRank(4);
}

WinSettlement::Result WinSettlement::settle(GameManager::GameMode mode, const Level& level, int stars) {
    Result r;
    r.stars = stars;
    PlayerModel& player = PlayerModel::instance();
    player.transaction([&] {
        setPilotRank(mode, level.id);
        if (mode == GameManager::GameMode::Training) {
            const std::string group = TrainingLevels::instance().getGroup();
            int progress = player.getTrainingCurrentLevelByGroup(group);
            // Progress is the next open lesson: at progress 2, lesson 1 is a replay, while winning
            // lesson 2 stores 3.
            if (level.id < progress) {
                r.description = kAgain;
            } else {
                progress = level.id + 1;
                player.setTrainingCurrentLevelByGroup(group, progress);
                r.description = kFirstWin;
            }
            r.trainingProgress = player.getTrainingCurrentLevelByGroup(group);
            r.showNext = level.id < 3;  // each group has the lessons 0 to 3
        } else if (mode == GameManager::GameMode::Mission) {
            if (level.id < player.achievedMission()) {
                r.description = kAgain;
                r.reward = "0$";
            } else {
                player.setAchievedMission(level.id + 1);
                r.reward = std::to_string(level.moneyAward) + "$";
                player.earnMoney(level.moneyAward);
                r.description = kFirstWin;
            }
            // With 10 levels the ids end at 9, so mission 9 offers no next one.
            r.showNext = level.id < Levels::instance().getLevelCount() - 1;
            // An equal score is not a new best and writes nothing.
            if (player.getStars(level.id) < stars) {
                r.description = player.achievedMission() == level.id + 1 ? kFirstWin : kBetter;
                player.setStars(level.id, stars);
                r.starsImproved = true;
            }
        }
    });
    r.rank = player.playerRank();
    Log::info("win settled: {} {} ({} stars{}), rank {}, money {}$", GameManager::name(mode), level.name,
              stars, r.starsImproved ? ", a new best" : "", r.rank, player.money());
    return r;
}
