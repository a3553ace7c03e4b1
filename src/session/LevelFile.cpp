/*
 * Turns the level TOML into a LevelContent and rejects it unless it fits the mission and training
 * catalogues. Reading hands the text to parsing, which checks the format number, reads missions
 * and lessons through one shared layout reader, refuses leftover fields and finally validates.
 * Ranges that need no catalogue are checked as a field is read; whatever compares a layout with
 * its catalogue entry waits for validation. A failed check throws, so a caller never receives
 * half-checked content.
 */
#include "session/LevelFile.h"

#include <set>

#include "platform/datafile/TomlFields.h"

#include "progress/Level.h"
#include "progress/Levels.h"
#include "progress/TrainingLevels.h"

namespace {

using Fields = TomlFields<LevelDataError>;

// Where a level's places may lie (the file's comments state it): up to 20000 m from the map's centre
// (twice its half side, so rings may swing out over the open sea) and from the sea up to 10000 m.
const glm::vec3 kLowest(-20000.0f, 0.0f, -20000.0f), kHighest(20000.0f, 10000.0f, 20000.0f);
// Caps each list on its own: a layout may hold 200 checkpoints, or 200 birth places.
constexpr size_t kMostPoints = 200;
constexpr double kFarthest = 20000.0;  // m: sizes and neighbour distances

LevelLayout readLayout(Fields& f, bool lesson) {
    LevelLayout l;
    // The prefix carries one trailing character after the table's name; it is cut off so that
    // fail() can print the bare name.
    l.where = f.prefix().substr(0, f.prefix().size() - 1);  // "missions[3]"
    // Only lessons name their group in the file. Missions get the fixed word "mission", which
    // fail() compares against to word its message.
    l.group = lesson ? f.text("group") : "mission";
    // Which ids exist is checked with the catalogue.
    l.id = f.integer("id", lesson ? "lesson id 0..3" : "mission id 0..29", 0);
    l.start = f.point("start", "m", kLowest, kHighest);
    l.heading = f.number("heading", "degrees", -360.0, 360.0);
    if (f.has("checkpoints")) l.checkpoints = f.points("checkpoints", "m", kLowest, kHighest, kMostPoints);
    // The starter and the distance range are asked for only together with birth places, since they
    // mean nothing without them.
    if (f.has("birthPlaces")) {
        l.birthPlaces = f.points("birthPlaces", "m", kLowest, kHighest, kMostPoints);
        l.starter = f.point("starter", "m", kLowest, kHighest);
        l.neighbourDistance = f.vector<2>("neighbourDistance", "m, [min, max]", 0.0, kFarthest);
    }
    if (f.has("finish")) {
        l.hasFinish = true;
        l.finish = f.point("finish", "m", kLowest, kHighest);
        l.finishHeading = f.number("finishHeading", "degrees", -360.0, 360.0);
        if (f.has("finishSize")) {
            l.finishSize = f.vector<3>("finishSize", "m", 0.0, kFarthest);
            // The comparison is negated so that NaN fails too; `<= 0` would let it through.
            for (int i = 0; i < 3; ++i)
                if (!(l.finishSize[i] > 0.0f)) f.fail("finishSize", "every extent must be above 0 (m)");
        }
    }
    return l;
}

[[noreturn]] void fail(const LevelContent& c, const LevelLayout& l, const std::string& what) {
    // The number the player sees; 64 bits, as the id may be the largest a file can hold.
    throw LevelDataError(c.file + ": " + l.where + " (" +
                         (l.group == "mission" ? "mission " : l.group + " ") +
                         std::to_string(int64_t(l.id) + 1) + "): " + what);
}

// Needs the catalogue entry that belongs to this very layout, so validate calls it only once the
// id is known to exist.
void checkLayout(const LevelContent& c, const LevelLayout& l, const Level& level) {
    switch (level.gameType) {
        case Level::GameType::CheckPoints:
            if (l.checkpoints.empty()) fail(c, l, "a checkpoint level needs at least one checkpoint");
            // A catalogue count of 0 or less leaves the number open: with 5 a layout of 4 is
            // refused, with 0 one of 4 passes.
            if (level.neededCheckpointsCount > 0 && int(l.checkpoints.size()) != level.neededCheckpointsCount)
                fail(c, l,
                     "holds " + std::to_string(l.checkpoints.size()) + " checkpoints, the level counts " +
                         std::to_string(level.neededCheckpointsCount));
            break;
        case Level::GameType::RandomCheckPoints:
            if (l.birthPlaces.empty()) fail(c, l, "a random checkpoint level needs birthPlaces");
            // Tested before the neighbour searches, so that a swapped range such as [500, 200] is
            // named as such and not as a missing neighbour.
            if (l.neighbourDistance.x > l.neighbourDistance.y) fail(c, l, "neighbourDistance: min above max");
            if (l.neighboursOf(l.starter).empty())
                fail(c, l, "the starter has no birth place within neighbourDistance");
            for (size_t i = 0; i < l.birthPlaces.size(); ++i)
                if (l.neighboursOf(l.birthPlaces[i]).empty())
                    fail(c, l,
                         "birthPlaces[" + std::to_string(i) + "] has no neighbour within neighbourDistance");
            break;
        case Level::GameType::FinalPosition:
            if (!l.hasFinish) fail(c, l, "a landing level needs a finish zone");
            break;
    }
    // Outside the switch, so it covers the other game types together.
    if (level.gameType != Level::GameType::RandomCheckPoints && !l.birthPlaces.empty())
        fail(c, l, "birthPlaces belong to random checkpoint levels only");
}

}  // namespace

LevelContent LevelFile::read(const std::string& path) {
    return parse(Fields::readFile(path), path);
}

LevelContent LevelFile::parse(const std::string& text, const std::string& fileName) {
    const toml::table root = Fields::parse(text, fileName);
    LevelContent content;
    content.file = fileName;
    Fields top(root, "", fileName);
    content.format = top.integer("format", "file format");
    // Compared before other fields are read, so a file of another format is reported by its number
    // and not by some field that has changed.
    if (content.format != kFormat)
        top.fail("format",
                 "is " + std::to_string(content.format) + ", this game reads " + std::to_string(kFormat));
    if (top.has("checkpointSize")) {
        content.checkpointSize = top.vector<3>("checkpointSize", "m", 0.0, 1000.0);
        for (int i = 0; i < 3; ++i)
            if (!(content.checkpointSize[i] > 0.0f))
                top.fail("checkpointSize", "every extent must be above 0 (m)");
    }
    // A few more tables than levels, so a second layout for a level is named as such.
    top.eachTable("missions", true, 100,
                  [&](Fields& f) { content.missions.push_back(readLayout(f, false)); });
    top.eachTable("lessons", true, 100, [&](Fields& f) { content.lessons.push_back(readLayout(f, true)); });
    // Has to follow the last read of a top-level field: it is given no list of names, so it can
    // only go by what was asked for.
    top.refuseUnknown();
    validate(content);
    return content;
}

// Each half works in two passes: the first refuses strange and repeated ids, the second looks for
// catalogue entries left without a layout. Together they leave exactly one layout per entry.
void LevelFile::validate(const LevelContent& c) {
    // Every mission once.
    std::set<int> missionIds;
    for (const LevelLayout& l : c.missions) {
        const Level* level = Levels::instance().getByIndex(l.id);
        if (!level) fail(c, l, "no mission has this id");
        // insert() reports false for an id already in the set. If missions[2] and missions[7] both
        // carry id 5, the message names missions[7].
        if (!missionIds.insert(l.id).second) fail(c, l, "a second layout for this mission");
        checkLayout(c, l, *level);
    }
    for (int id = 0; id < Levels::instance().getLevelCount(); ++id)
        if (!missionIds.count(id))
            throw LevelDataError(c.file + ": missions: no layout for mission " + std::to_string(id + 1) +
                                 " (id " + std::to_string(id) + ")");
    // Every lesson once.
    std::set<std::pair<std::string, int>> lessonIds;
    for (const LevelLayout& l : c.lessons) {
        const auto* group = TrainingLevels::instance().group(l.group);
        if (!group) fail(c, l, "no training group \"" + l.group + "\"");
        // Guards the index into the group a few lines below.
        if (l.id < 0 || l.id >= int(group->size())) fail(c, l, "no lesson has this id");
        // Ids start at 0 again in each group, so the key is the pair: TAKEOFF 0 and LANDING 0 are
        // different lessons.
        if (!lessonIds.insert({l.group, l.id}).second) fail(c, l, "a second layout for this lesson");
        checkLayout(c, l, (*group)[size_t(l.id)]);
    }
    for (const std::string& g : TrainingLevels::groupNames())
        for (int id = 0; id < int(TrainingLevels::instance().group(g)->size()); ++id)
            if (!lessonIds.count({g, id}))
                throw LevelDataError(c.file + ": lessons: no layout for " + g + " " + std::to_string(id + 1));
}
