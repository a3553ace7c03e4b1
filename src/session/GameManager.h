#pragma once
// The game session: the current mode and level, the win rule of a mission or lesson, and what happens
// when a level is won, when the aircraft is lost, when it reaches a job position or a home, and when
// the player takes a contract or buys an aircraft or a home. One shared instance, created on first use
// and kept for the whole run: the menu scene writes the mode and level before it loads the game scene,
// and a scene load does not reset it (awakeGame resets the per-play flags instead). Main thread only.
//
// The first outcome of a play stands: once it is won or lost, later wins and deaths do nothing.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "flight/DeathReason.h"
#include "platform/Ref.h"
#include "session/AbstractType.h"
#include "session/HomePosition.h"
#include "session/Job.h"
#include "session/JobPosition.h"

class Level;
class Vehicle;
class Transform;

class GameManager {
  public:
    enum class GameMode { Try = 0, Free = 1, Job = 2, LowFuel = 3, Mission = 4, Training = 5 };

    // What ended the flight; the flight model decides it and reports it with its crash event.
    using DeathReason = ::DeathReason;

    static GameManager& instance();
    // A fresh instance (and no win rule) for the next test. Tests only.
    static void resetForTests();

    // The current mission or lesson: none in Try, Free, Job and LowFuel. With none chosen, a mission
    // play falls back to mission defaultLevel, a training play to its default group and lesson.
    const Level* getCurrentLevel();
    void setCurrentLevel(const Level* level) { currentLevel = level; }
    bool isMissionOrTraining() const;
    bool isFreeOrTry() const;
    // The level has a time limit or a star time, so the timer shows.
    bool isTimeTrackerNeeded() const;

    // Begins a play; the game scene's aircraft loader calls it once per load, before the aircraft exists.
    void awakeGame();

    // Forwards to the win rule, when there is one.
    void registerCheckpoint();
    void enterPositionEvent(const std::string& info);
    void timerFinished();

    // The play is won or lost; both do nothing once the play is finished.
    void doWinAction();
    void doDeathAction(DeathReason reason);

    // Free flight: job positions and contracts.
    void enterJobPositionEvent(JobPosition* jobPosition);
    void startJob(const Job& job);
    // Homes: buy one, save the aircraft's position at an owned one.
    void enterHomePositionEvent(HomePosition* homePosition);
    bool buyHome();
    void saveHome();
    // Buys the selected aircraft; false when it is owned, free, time-locked or too dear.
    bool buyPlane();
    // The one purchase rule of both shops: buys `vehicle` through Vehicle::buy only when it is not
    // owned, not free, not time-locked and the money covers its price; false (and nothing spent)
    // otherwise, or for none.
    static bool buyPlane(Vehicle* vehicle);

    // A contract's pay in dollars: price x multiplier as 32-bit floats, to the nearest integer with
    // halves to the even neighbour (25 x 1.2 pays 30; 7.5 gives 8, 10.5 gives 10).
    static int contractPay(int price, float multiplier);

    // --- State (public, as the scene's components read and write it) ---
    static inline std::unique_ptr<AbstractType> gameTypeHandler;  // the current level's win rule, or none
    bool isGameFinished = false;
    int defaultLevel = 12;
    std::string defaultTrainingType = "MISSION";
    std::string defaultPlane = "Airliner7";
    GameMode gameMode = GameMode::Mission;
    const Level* currentLevel = nullptr;  // not owned; the catalogues own their levels
    float timerTime = 0.0f;               // seconds: left on a count-down level, flown on a count-up level
    std::string checkPointInfo;           // "passed/total", shown by the cockpit panel
    Ref<JobPosition> currentJobPosition;
    Job currentJob;
    glm::vec3 jobDestinationPosition{0.0f};
    Ref<HomePosition> currentHomePosition;
    glm::vec3 goalPosition{0.0f};  // the latest checkpoint, for the waypoint arrow
    glm::vec3 nearestIslandPosition{0.0f};
    Ref<Transform> currentVehicleTransform;  // the aircraft of this play

    // The number of deaths and wins that counted, and the latest death reason, for tests and tools.
    int deathCount() const { return deathCount_; }
    int winCount() const { return winCount_; }
    // The current play (since the latest awakeGame) was won; false while it goes on or after a loss.
    bool playWon() const { return playWon_; }
    DeathReason lastDeathReason() const { return lastDeathReason_; }

    static const char* name(DeathReason reason);
    static const char* name(GameMode mode);

  private:
    static std::unique_ptr<AbstractType> createHandler(const Level& level);
    std::string selectedVehicleName() const;

    int deathCount_ = 0;
    int winCount_ = 0;
    bool playWon_ = false;
    DeathReason lastDeathReason_ = DeathReason::UNKOWN;
};
