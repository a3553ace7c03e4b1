/*
 * Sorts a fixed table of lessons into groups and serves them in two ways. setGroup() selects a
 * group and getByIndex() then reads from that selection, so the order of these calls matters;
 * group() looks up a group by name and leaves the selection alone. The pointers handed out lead
 * into levelGroups_ and end with resetForTests(), as does the selection.
 */
#include "progress/TrainingLevels.h"

#include <memory>

namespace {

std::unique_ptr<TrainingLevels>& shared() {
    static std::unique_ptr<TrainingLevels> s;
    return s;
}

using GT = Level::GameType;

// The rows fill these fields by position, so keep both in the same order. There is no award, time
// per checkpoint or good finish time here; for lessons those keep the 0 that Level gives them.
struct Row {
    const char* group;
    const char* name;
    GT type;
    const char* vehicle;
    int dayHour;
    int windPercent;
    int neededCheckpoints;
    float timeLimit;  // s
    const char* description;
    const char* hint;  // nullptr: not set
};

// In order within each group. The texts are shown to the player exactly as written here.
const Row kLessons[] = {
    {"TAKEOFF", "TAKEOFF 1", GT::CheckPoints, "PLZ 104", 15, 0, 0, 0, "Do first takeoff",
     "Turn engine on,\nget speed, takeoff!"},
    {"TAKEOFF", "TAKEOFF 2", GT::CheckPoints, "DHC-2 Beaver", 14, 0, 0, 0,
     "Go to runway from\nhangar and do takeoff", "Don't damage\nyour plane"},
    {"TAKEOFF", "TAKEOFF 3", GT::CheckPoints, "Piper PA46", 22, 0, 0, 420,
     "Do takeoff at night\nfrom small runway", "Don't damage\nyour plane"},
    {"TAKEOFF", "TAKEOFF 4", GT::CheckPoints, "Airbus A380", 20, 0, 0, 420, "Go to runway and\nascend 1km",
     "Don't damage\nyour plane"},
    {"FLIGHT", "FLIGHT 1", GT::RandomCheckPoints, "PLZ 104", 16, 0, 3, 0, "Do first turns\nin the air", ""},
    {"FLIGHT", "FLIGHT 2", GT::RandomCheckPoints, "Beech Baron", 5, 0, 3, 0, "Teach do control\nthe height",
     ""},
    {"FLIGHT", "FLIGHT 3", GT::CheckPoints, "PLZ 104", 8, 0, 22, 0, "Implement previous\nlearnings", ""},
    {"FLIGHT", "FLIGHT 4", GT::CheckPoints, "Airliner7", 16, 30, 19, 0, "Drive bigger and\nfaster airplanes",
     ""},
    {"LANDING", "LANDING 1", GT::FinalPosition, "PLZ 104", 16, 0, 0, 0, "Make your fisrt landing",
     "Be carefull! Wish you a successfull landing!"},
    {"LANDING", "LANDING 2", GT::FinalPosition, "DHC-2 Beaver", 16, 0, 0, 0,
     "Fly over the airport,\nfly back and do landing",
     "Use flaps, use right speed and angle to do good landing"},
    {"LANDING", "LANDING 3", GT::FinalPosition, "Cessna 182", 12, 0, 0, 0,
     "Flight from small\nrunway to another\nsmall one", nullptr},
    {"LANDING", "LANDING 4", GT::FinalPosition, "Piper PA46", 22, 90, 0, 0,
     "Storm!\nlearn to steer the plane\nthrough the storm", nullptr},
};

}  // namespace

TrainingLevels& TrainingLevels::instance() {
    if (!shared()) shared() = std::make_unique<TrainingLevels>();
    return *shared();
}

void TrainingLevels::resetForTests() {
    shared().reset();
}

// This list is written out separately from the table, so a new group must be added both here and
// in kLessons, with the same spelling.
const std::vector<std::string>& TrainingLevels::groupNames() {
    static const std::vector<std::string> names = {"TAKEOFF", "FLIGHT", "LANDING"};
    return names;
}

TrainingLevels::TrainingLevels() {
    for (const Row& r : kLessons) {
        // The first row of a group creates its empty list; later rows find it and append.
        auto& lessons = levelGroups_[r.group];
        // The size is taken before the lesson is added, so ids start at 0 in each group: "FLIGHT
        // 1" is the fifth row but gets id 0. The stored training progress is such an index, so
        // reordering lessons changes which one a player gets next.
        Level& l = lessons.emplace_back(int(lessons.size()), r.name, r.type);
        l.title = r.group;
        l.description = r.description;
        // A null hint, as for "LANDING 3", leaves hintMessage1 without a value. The test is also
        // required because a std::string must not be built from a null pointer.
        if (r.hint) l.hintMessage1 = r.hint;
        l.vehicleName = r.vehicle;
        l.dayHour = r.dayHour;
        l.windPercent = r.windPercent;
        l.neededCheckpointsCount = r.neededCheckpoints;
        l.gameTimeLimit = r.timeLimit;
    }
}

void TrainingLevels::setGroup(std::string_view groupName) {
    auto it = levelGroups_.find(groupName);
    if (it == levelGroups_.end()) {
        // Clears the selection, so getByIndex() gives nullptr rather than lessons of the group
        // chosen before.
        levels_ = nullptr;
        return;
    }
    // Points at the list inside levelGroups_ and copies nothing.
    levels_ = &it->second;
    currentGroupName_ = it->first;
}

const Level* TrainingLevels::getByIndex(int index) const {
    // The null test comes first because the size cannot be read while no group is selected. With
    // four lessons, 3 is the last index and 4 gives nullptr. Progress can reach 4, so callers must
    // expect that.
    if (!levels_ || index < 0 || index >= int(levels_->size())) return nullptr;
    return &(*levels_)[size_t(index)];
}

// Uses find() and not [], which would add an empty group for an unknown name and cannot be used in
// a const method.
const std::vector<Level>* TrainingLevels::group(std::string_view groupName) const {
    auto it = levelGroups_.find(groupName);
    return it == levelGroups_.end() ? nullptr : &it->second;
}
