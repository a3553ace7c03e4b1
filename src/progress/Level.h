#pragma once
// One mission or training lesson: the aircraft to fly, the hour and wind, the win rule, the checkpoint
// and timer settings, the award and the texts. Numbers the tables leave out are 0; texts they leave
// out are none. "\n" in a text is a line break.
#include <optional>
#include <string>

class Level {
  public:
    // The win rule.
    enum class GameType {
        CheckPoints = 0,        // pass every checkpoint placed in the level's scene content
        RandomCheckPoints = 1,  // pass neededCheckpointsCount checkpoints born one after another
        FinalPosition = 2,      // stop in the finish zone, after any placed checkpoints
    };

    Level(int id, std::string name, GameType gameType) : id(id), name(std::move(name)), gameType(gameType) {}

    int id;            // position in its catalogue (0..29 for missions, 0..3 within a training group)
    std::string name;  // unique within its catalogue ("1 - CheckPoints", "LANDING 4")
    std::optional<std::string> title;         // lessons: the group's name; none for missions
    std::string description;                  // the task told to the player
    std::optional<std::string> hintMessage1;  // missions leave it none; no page shows the lessons' hints
    int moneyAward = 0;                       // dollars paid on a mission's first completion
    std::string vehicleName;                  // the aircraft flown (a Vehicle name)
    int windPercent = 0;                      // wind strength, 0..100 percent
    int dayHour = 0;                          // hour of the day, 0..23
    GameType gameType;
    int neededCheckpointsCount = 0;    // random checkpoints to pass (RandomCheckPoints only)
    float gameTimeLimit = 0.0f;        // seconds on the timer at the start; 0: the timer counts up
    float checkPointTimeToAdd = 0.0f;  // seconds added per checkpoint passed
    float goodFinishTime = 0.0f;       // seconds against which the stars are counted
};
