#pragma once
// The player's progress: money, owned homes, the free-flight position saved at a home, the install
// date, stars, training progress, completed missions and rank. Every value lives in the persistent
// store; money, completed missions and rank are cached after their first read, and every change writes
// the cache and the store together, so the two never differ while the process runs.
//
// The model only stores and reads; the rules that decide when progress changes belong to its callers.
#include <functional>
#include <string>
#include <string_view>

#include "platform/MathUtil.h"
#include "platform/datetime/DateTime.h"

class PlayerModel {
  public:
    // Dollars at which the money bar of the headers is full; it does not limit the money.
    static constexpr int maxMoney = 1000000;
    static constexpr int kFirstRunMoney = 50000;
    // Ranges of the stored values that later serve as indexes; reads are held inside them.
    static constexpr int kMaxRank = 4;
    static constexpr int kMaxTrainingProgress = 4;
    static constexpr int kMaxAchievedMission = 30;
    static constexpr int kMaxStars = 3;
    // The map spans +-10000 m in x and z around the origin (the world file's rule); the sea is at y = 0.
    static constexpr float kMapHalfSize = 10000.0f;
    // m: a saved position lower than this is under the sea (an aircraft standing at sea level keeps its
    // root a little below the ground it stands on).
    static constexpr float kLowestSavedHeight = -2.0f;
    // Aircraft ids looked at when telling a store with progress from a new one (the catalogue has 12).
    static constexpr int kMaxVehicleIds = 32;

    // The shared instance; its first creation on a new installation (a store without any progress) does
    // the first-run set-up.
    static PlayerModel& instance();
    // Drops the shared instance (the store is untouched), as a new start of the game would. Tests only.
    static void resetForTests();

    int getMaxMoney() const { return maxMoney; }

    int money();
    void setMoney(int value);
    // Adds or subtracts without a lower bound (callers check the funds); held at the 32-bit limits.
    void spendMoney(int value);
    // Then submits the new total as the player's leaderboard score.
    void earnMoney(int value);

    void markHomeBought(const std::string& name);
    bool isHomeBought(std::string_view name) const;

    // Stores the position, the rotation (as Euler angles) and the home's name together.
    void savePosition(const glm::vec3& position, const glm::quat& rotation, const std::string& positionName);
    // The saved position one unit above the stored point, or (0, 0, 0) when none is saved, the stored
    // text does not hold three finite numbers, or the point lies off the map or under the sea.
    glm::vec3 getSavedPosition() const;
    // The saved rotation, or the identity when none is saved or the stored text is unreadable.
    glm::quat getSavedRotation() const;
    std::string getSavedHomeName() const;
    // The first run's local date and time; 1970-01-01 00:00:00 when the stored text is empty or unreadable.
    DateTime getInstallDate() const;

    // Setters hold their values inside the ranges above, as reads do, so a run and the next agree.
    void setStars(int levelId, int star);
    int getStars(int levelId) const;                                       // 0..3
    int getTrainingCurrentLevelByGroup(std::string_view groupName) const;  // 0..4
    void setTrainingCurrentLevelByGroup(std::string_view groupName, int value);

    int achievedMission();  // 0..30
    void setAchievedMission(int value);
    int playerRank();  // 0..4
    void setPlayerRank(int value);

    // Runs `changes` (calls of this model) as one store transaction: all of them are kept, or none
    // when the process ends half-way or `changes` throws (the exception goes on).
    void transaction(const std::function<void()>& changes);

    // Text forms of the saved position and rotation: three numbers joined by single spaces, each in the
    // shortest form that reads back to the same float, whatever the locale.
    static std::string vectorToText(const glm::vec3& v);
    static bool textToVector(std::string_view text, glm::vec3& out);

    PlayerModel();

  private:
    // True when the store holds any of the player's progress (a new installation holds none).
    static bool holdsProgress();
    void firstRunSetUp();

    int _money = -1;            // -1: not yet read
    int _achievedMission = -1;  // -1: not yet read
    int _playerRank = -1;       // -1: not yet read
};
