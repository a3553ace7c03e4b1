/*
 * Turns a fixed table of mission rows into Level objects and hands them out by position. The first
 * call of instance() runs the constructor, which copies each row into levels_ and numbers it from
 * 0; after that getByIndex() only looks up. The pointers it returns lead into levels_, so they
 * hold as long as the catalogue lives and end with resetForTests().
 */
#include "progress/Levels.h"

#include <memory>

namespace {

// Holds the one shared catalogue. The static is created on the first call, and a unique_ptr lets
// resetForTests() destroy the object so that the next instance() builds a new one.
std::unique_ptr<Levels>& shared() {
    static std::unique_ptr<Levels> s;
    return s;
}

using GT = Level::GameType;

// One table line. The rows below fill these fields by position, so the order here and in the rows
// must change together; two swapped numbers would still compile. Mission 3 reads 16, 0, 5000, 3,
// 50, 50, 20: hour 16, no wind, 5000 dollars, 3 checkpoints, 50 s at the start, 50 s more per
// checkpoint and 20 s as the good finish time.
struct Row {
    const char* name;
    GT type;
    const char* vehicle;
    int dayHour;
    int windPercent;
    int moneyAward;
    int neededCheckpoints;
    float timeLimit;          // s
    float timePerCheckpoint;  // s
    float goodFinishTime;     // s
    const char* description;
};

// The texts are shown to the player exactly as written here, spaces around line breaks included.
const Row kMissions[] = {
    {"1 - CheckPoints", GT::CheckPoints, "PLZ 104", 16, 1, 3000, 10, 210, 0, 50, "Overcome an easy way"},
    {"2 - CheckPoints", GT::CheckPoints, "DHC-2 Beaver", 16, 30, 4000, 11, 270, 0, 30,
     "Takeoff and\npass all checkpoints"},
    {"3 - Random CheckPoints", GT::RandomCheckPoints, "Piper PA46", 16, 0, 5000, 3, 50, 50, 20,
     "Overcome random\ncheckpoints"},
    {"4 - Random CheckPoints", GT::RandomCheckPoints, "Cessna 182", 16, 20, 7000, 5, 60, 80, 70,
     "Go through random\ncheckpoints 5 times"},
    {"5 - Landing", GT::FinalPosition, "Airliner7", 20, 0, 9000, 0, 0, 0, 300,
     "Go to runway,\nmake takeoff and land\non another island"},
    {"6 - Landing", GT::FinalPosition, "Beech Baron", 9, 0, 11000, 0, 0, 0, 260,
     "Fly to a far island\nand land on"},
    {"7 - CheckPoints", GT::CheckPoints, "Airliner ATR 42", 22, 0, 14000, 0, 250, 0, 25,
     "Make turns on a\ngreat height "},
    {"8 - Random CheckPoints", GT::RandomCheckPoints, "Antonov An-22", 19, 60, 17000, 7, 65, 70, 30,
     "Overcome random\ncheckpints with big\nairplane"},
    {"9 - CheckPoints", GT::CheckPoints, "Amphian", 14, 0, 21000, 0, 230, 0, 20,
     "Change the height\ndrastically"},
    {"10 - Landing", GT::FinalPosition, "PLZ 104", 19, 0, 30000, 0, 0, 0, 540,
     "Pass a long way and\nland on small runway"},
    {"11 - CheckPoints", GT::CheckPoints, "Beech Baron", 14, 30, 35000, 30, 220, 0, 30,
     "Pass the difficult way "},
    {"12 - Landing", GT::FinalPosition, "Beech Baron", 7, 0, 40000, 0, 0, 0, 680,
     "Go throgh dangerous\n and get to finish on time"},
    {"13 - CheckPoints", GT::CheckPoints, "Airliner ATR 42", 9, 10, 47000, 21, 300, 0, 25, "Let it snow"},
    {"14 - CheckPoints", GT::CheckPoints, "Piper PA46", 9, 5, 15000, 13, 260, 0, 25,
     "Fly too IA,\nand perpare\nfor dangerous flight"},
    {"15 - CheckPoints", GT::CheckPoints, "Piper PA46", 12, 10, 60000, 0, 295, 0, 20,
     "Perpare for\ndangerous flight"},
    {"16 - Landing", GT::FinalPosition, "Airliner7", 23, 11, 65000, 0, 0, 0, 180,
     "Make a night trip from \nMeteor Station"},
    {"17 - Random CheckPoints", GT::RandomCheckPoints, "Cessna 182", 22, 0, 70000, 5, 55, 50, 35,
     "Go through 5\nrandom checkpoints"},
    {"18 - Random CheckPoints", GT::RandomCheckPoints, "Boeing 777", 9, 0, 85000, 10, 110, 45, 50,
     "Go through 10\nrandom checkpoints"},
    {"19 - Landing", GT::FinalPosition, "Airbus A380", 19, 11, 75000, 0, 0, 0, 220,
     "With tourists reach\n to IA with\n new Airbus A380"},
    {"20 - CheckPoints", GT::CheckPoints, "Piper PA46", 9, 5, 80000, 23, 140, 0, 35,
     "Make a circle\non Piper PA46"},
    {"21 - Random CheckPoints", GT::RandomCheckPoints, "Piper PA46", 6, 10, 85000, 7, 40, 25, 30,
     "Go through 7\nrandom checkpoints"},
    {"22 - CheckPoints", GT::CheckPoints, "Cessna 182", 9, 5, 90000, 36, 220, 0, 20,
     "Train your skill\n much hard jobs ahead"},
    {"23 - Landing", GT::FinalPosition, "Antonov An-22", 17, 5, 95000, 0, 0, 0, 220,
     "Make an easy flight \n Prepare for hard ones "},
    {"24 - Random CheckPoints", GT::RandomCheckPoints, "Airliner7", 6, 10, 100000, 10, 40, 45, 10,
     "Go through 10\nrandom checkpoints"},
    {"25 - CheckPoints", GT::CheckPoints, "Beech Baron", 11, 10, 110000, 11, 30, 20, 30,
     "Go through\nStone Circle"},
    {"26 - CheckPoints", GT::CheckPoints, "Beech Baron", 15, 15, 150000, 15, 40, 20, 20, "Show your skill"},
    {"27 - Landing", GT::FinalPosition, "Boeing 777", 2, 50, 0, 6, 30, 35, 100,
     "Save passangers \nand land plane "},
    {"28 - CheckPoints", GT::CheckPoints, "Boeing 777", 10, 10, 250000, 19, 240, 0, 15,
     "You a hero!\n return for your award"},
    {"29 - CheckPoints", GT::CheckPoints, "Eurofighter", 14, 10, 50000, 30, 220, 0, 15,
     "Try your skills\n Eurofigher wait's"},
    {"30 - Landing", GT::FinalPosition, "Eurofighter", 18, 10, 150000, 25, 0, 0, 280,
     "Try Eurofigher\none more time!"},
};

}  // namespace

// The reference stays good until resetForTests(); do not keep it across that call.
Levels& Levels::instance() {
    if (!shared()) shared() = std::make_unique<Levels>();
    return *shared();
}

void Levels::resetForTests() {
    shared().reset();
}

// Ids come from the row order alone: "1 - CheckPoints" gets 0 and "30 - Landing" gets 29. Stars
// are stored under the mission id, so a row inserted or moved in the middle would hand saved stars
// to other missions.
Levels::Levels() {
    int id = 0;
    for (const Row& r : kMissions) {
        // The reference is good only until the next emplace_back, which may move the vector's
        // elements, so the level is filled completely within this pass.
        Level& l = levels_.emplace_back(id++, r.name, r.type);
        l.vehicleName = r.vehicle;
        l.dayHour = r.dayHour;
        l.windPercent = r.windPercent;
        l.moneyAward = r.moneyAward;
        l.neededCheckpointsCount = r.neededCheckpoints;
        l.gameTimeLimit = r.timeLimit;
        l.checkPointTimeToAdd = r.timePerCheckpoint;
        l.goodFinishTime = r.goodFinishTime;
        l.description = r.description;
    }
}

// Takes the id, not the number in the name: index 2 gives "3 - Random CheckPoints".
const Level* Levels::getByIndex(int index) const {
    // The size is turned into an int so that both sides compare as signed numbers. With thirty
    // rows, 29 gives the last mission, while 30 and -1 give nullptr, which callers must check.
    if (index < 0 || index >= int(levels_.size())) return nullptr;
    return &levels_[size_t(index)];
}
