#pragma once
// The game session: the current mode and level, and what happens when a play is won or lost. One
// shared instance, created on first use and kept for the whole run (a scene load does not reset it).
//
// This is the session's first cut: the mode, the level and the death report that the aircraft needs.
// The win rules, contracts, homes and purchases join it with the session rules.
#include <string>

class Level;

class GameManager {
  public:
    enum class GameMode { Try = 0, Free = 1, Job = 2, LowFuel = 3, Mission = 4, Training = 5 };

    // What ended the flight.
    enum class DeathReason {
        WATER = 0,                // touched the water at low speed
        WATER_CRASH = 1,          // hit the water fast
        BAD_LANDING = 2,          // met the ground off the runway too fast or falling too fast
        BAD_LANDING_RUNWAY = 3,   // met the runway too fast or sinking too fast
        TIME = 4,                 // the level's time ran out
        HIT_CRASH_IN_AIR = 5,     // hit something while airborne
        HIT_CRASH_ON_GROUND = 6,  // hit something while on the ground
        UNKOWN = 7,               // the aircraft's initial reason, before any of the above
    };

    static GameManager& instance();
    // A fresh instance for the next test. Tests only.
    static void resetForTests();

    // The current mission or lesson, or none in free flight and try.
    Level* getCurrentLevel() const { return currentLevel; }
    void setCurrentLevel(Level* level) { currentLevel = level; }
    bool isMissionOrTraining() const;
    bool isFreeOrTry() const;

    // The aircraft was lost: the play is over. A contract being flown is lost with it.
    void doDeathAction(DeathReason reason);

    bool isGameFinished = false;
    int defaultLevel = 12;
    std::string defaultTrainingType = "MISSION";
    std::string defaultPlane = "Airliner7";
    GameMode gameMode = GameMode::Mission;
    Level* currentLevel = nullptr;  // not owned; the catalogues own their levels
    float timerTime = 0.0f;
    std::string checkPointInfo;

    // The number of deaths reported and the latest reason, for tests and tools.
    int deathCount() const { return deathCount_; }
    DeathReason lastDeathReason() const { return lastDeathReason_; }

    static const char* name(DeathReason reason);
    static const char* name(GameMode mode);

  private:
    int deathCount_ = 0;
    DeathReason lastDeathReason_ = DeathReason::UNKOWN;
};
