// The built-in catalogues, checked row by row against the design tables.
#include <sstream>

#include "CatalogueTables.h"
#include "ProgressFixture.h"

namespace {

// One table cell: a quoted text (a backslash-n is a line break), a backquoted member, a number, or the
// words none and empty.
struct Cell {
    // Keeps its quotes or backquotes, which is how the bare word none differs from a text that
    // reads "none".
    std::string raw;

    // Walks the characters between the outer quotes and joins a backslash and n into one line
    // break; another backslash is copied as it is. Looking one character ahead stays in range,
    // because the closing quote follows the last one visited. An unset result and an empty string
    // stay distinct, which the lesson hints depend on.
    std::optional<std::string> text() const {
        if (raw == "none") return std::nullopt;
        if (raw == "empty") return std::string();
        EXPECT_TRUE(raw.size() >= 2 && raw.front() == '"' && raw.back() == '"') << raw;
        std::string out;
        for (size_t i = 1; i + 1 < raw.size(); ++i) {
            if (raw[i] == '\\' && raw[i + 1] == 'n') {
                out += '\n';
                ++i;
            } else {
                out += raw[i];
            }
        }
        return out;
    }
    std::string member() const {
        EXPECT_TRUE(raw.size() >= 2 && raw.front() == '`' && raw.back() == '`') << raw;
        return raw.substr(1, raw.size() - 2);
    }
    // Reading stops at the first character that is not part of an integer, so "1.5" would give 1.
    // Columns with fractions need number().
    int integer() const { return std::stoi(raw); }
    float number() const { return std::stof(raw); }
};

std::vector<std::vector<Cell>> rows(const char* table) {
    std::vector<std::vector<Cell>> out;
    std::istringstream in(table);
    std::string line;
    while (std::getline(in, line)) {
        // The raw string opens with a line break, so the first line read is empty.
        if (line.empty()) continue;
        std::vector<Cell> cells;
        // "| a | b |": cells sit between the bars; only the blanks beside the bars are padding.
        size_t pos = line.find('|') + 1;
        // Each bar found closes the cell begun after the previous one. For "| a | b |" the cuts
        // are " a " and " b ", and the search ends after the last bar.
        for (size_t bar; (bar = line.find('|', pos)) != std::string::npos; pos = bar + 1) {
            std::string cell = line.substr(pos, bar - pos);
            // Takes one character off each end, whatever it is; a cell written without its blanks
            // would lose its quotes.
            cell = cell.substr(1, cell.size() - 2);
            cells.push_back({cell});
        }
        out.push_back(cells);
    }
    return out;
}

std::string typeName(Level::GameType t) {
    switch (t) {
        case Level::GameType::CheckPoints:
            return "CheckPoints";
        case Level::GameType::RandomCheckPoints:
            return "RandomCheckPoints";
        case Level::GameType::FinalPosition:
            return "FinalPosition";
    }
    // Matches no cell, so a value outside the three members fails the comparison.
    return "?";
}

class CatalogueTest : public ProgressTest {};

TEST_F(CatalogueTest, AircraftRowByRow) {
    const auto table = rows(tables::kAircraft);
    Vehicles& vehicles = Vehicles::instance();
    // Both sizes are fixed first, so a missing row or an extra aircraft cannot slip past a loop
    // that follows the table alone.
    ASSERT_EQ(table.size(), 12u);
    ASSERT_EQ(vehicles.vehicleCount(), 12);
    for (size_t i = 0; i < table.size(); ++i) {
        const auto& r = table[i];
        ASSERT_EQ(r.size(), 10u);
        const Vehicle* v = vehicles.getByIndex(int(i));
        ASSERT_NE(v, nullptr);
        // Comes after the null check because it reads the name, which then labels each failure in
        // this row.
        SCOPED_TRACE(v->name);
        EXPECT_EQ(v->id, r[0].integer());
        EXPECT_EQ(v->id, int(i));
        EXPECT_EQ(v->name, r[1].text());
        // Exact comparison works because stof gives the same float as a literal with the same
        // digits.
        EXPECT_EQ(v->engine, r[2].number());
        EXPECT_EQ(v->speed, r[3].number());
        EXPECT_EQ(v->brakes, r[4].number());
        EXPECT_EQ(v->controls, r[5].number());
        EXPECT_EQ(v->price, r[6].integer());
        EXPECT_EQ(v->hoursToUnlock, r[7].integer());
        EXPECT_EQ(v->achievementName, r[8].text());
        EXPECT_EQ(v->contractValueMultipier, r[9].number());
        EXPECT_FALSE(v->unlockDateCalculated);
        // Compares addresses: the lookup by name must reach this same entry, which also rules out
        // an earlier aircraft with an equal name.
        EXPECT_EQ(vehicles.getByName(v->name), v);
    }
}

TEST_F(CatalogueTest, AircraftLookUps) {
    Vehicles& vehicles = Vehicles::instance();
    ASSERT_NE(vehicles.getByName("Cessna 182"), nullptr);
    EXPECT_EQ(vehicles.getByName("Cessna 182")->id, 3);
    // Near misses in case, length and a trailing blank show that names match exactly.
    for (const char* name : {"cessna 182", "Cessna", "", "Cessna 182 ", "Boeing 747"})
        EXPECT_EQ(vehicles.getByName(name), nullptr) << name;
    for (int index : {-1, 12, 100}) EXPECT_EQ(vehicles.getByIndex(index), nullptr) << index;
}

TEST_F(CatalogueTest, MissionsRowByRow) {
    const auto table = rows(tables::kMissions);
    const Levels& levels = Levels::instance();
    ASSERT_EQ(table.size(), 30u);
    ASSERT_EQ(levels.getLevelCount(), 30);
    for (size_t i = 0; i < table.size(); ++i) {
        const auto& r = table[i];
        ASSERT_EQ(r.size(), 12u);
        const Level* l = levels.getByIndex(int(i));
        ASSERT_NE(l, nullptr);
        SCOPED_TRACE(l->name);
        EXPECT_EQ(l->id, r[0].integer());
        EXPECT_EQ(l->id, int(i));
        EXPECT_EQ(l->name, r[1].text());
        EXPECT_EQ(typeName(l->gameType), r[2].member());
        EXPECT_EQ(l->vehicleName, r[3].text());
        // The aircraft is named by text, so a misspelling would otherwise surface when the mission
        // looks it up.
        EXPECT_NE(Vehicles::instance().getByName(l->vehicleName), nullptr);
        EXPECT_EQ(l->dayHour, r[4].integer());
        EXPECT_EQ(l->windPercent, r[5].integer());
        EXPECT_EQ(l->moneyAward, r[6].integer());
        EXPECT_EQ(l->neededCheckpointsCount, r[7].integer());
        EXPECT_EQ(l->gameTimeLimit, r[8].number());
        EXPECT_EQ(l->checkPointTimeToAdd, r[9].number());
        EXPECT_EQ(l->goodFinishTime, r[10].number());
        EXPECT_EQ(l->description, r[11].text());
        // Missions leave both texts unset; in lessons the title holds the group name.
        EXPECT_FALSE(l->title.has_value());
        EXPECT_FALSE(l->hintMessage1.has_value());
    }
}

TEST_F(CatalogueTest, MissionLookUps) {
    const Levels& levels = Levels::instance();
    EXPECT_EQ(levels.getByIndex(0)->name, "1 - CheckPoints");
    EXPECT_EQ(levels.getByIndex(29)->name, "30 - Landing");
    EXPECT_EQ(levels.getByIndex(30), nullptr);
    EXPECT_EQ(levels.getByIndex(-1), nullptr);
    // Texts keep their spaces around line breaks.
    EXPECT_EQ(levels.getByIndex(22)->description, "Make an easy flight \n Prepare for hard ones ");
    EXPECT_EQ(levels.getByIndex(26)->moneyAward, 0);
}

TEST_F(CatalogueTest, LessonsRowByRow) {
    const auto table = rows(tables::kLessons);
    const TrainingLevels& training = TrainingLevels::instance();
    ASSERT_EQ(table.size(), 12u);
    std::map<std::string, int> perGroup;
    for (const auto& r : table) {
        ASSERT_EQ(r.size(), 11u);
        const std::string group = *r[0].text();
        const auto* lessons = training.group(group);
        ASSERT_NE(lessons, nullptr) << group;
        // Counts the rows met so far in this group. A new group starts at 0, and the value before
        // the increment is the lesson's position.
        const int index = perGroup[group]++;
        ASSERT_LT(index, int(lessons->size()));
        const Level& l = (*lessons)[size_t(index)];
        SCOPED_TRACE(l.name);
        EXPECT_EQ(l.id, r[1].integer());
        EXPECT_EQ(l.id, index);
        EXPECT_EQ(l.name, r[2].text());
        EXPECT_EQ(typeName(l.gameType), r[3].member());
        EXPECT_EQ(l.vehicleName, r[4].text());
        EXPECT_NE(Vehicles::instance().getByName(l.vehicleName), nullptr);
        EXPECT_EQ(l.dayHour, r[5].integer());
        EXPECT_EQ(l.windPercent, r[6].integer());
        EXPECT_EQ(l.neededCheckpointsCount, r[7].integer());
        EXPECT_EQ(l.gameTimeLimit, r[8].number());
        EXPECT_EQ(l.description, r[9].text());
        EXPECT_EQ(l.hintMessage1, r[10].text());
        EXPECT_EQ(l.title, group);
        EXPECT_EQ(l.moneyAward, 0);
        EXPECT_EQ(l.checkPointTimeToAdd, 0.0f);
        EXPECT_EQ(l.goodFinishTime, 0.0f);
    }
    // Comparing the whole map also catches an unexpected group. The sizes below catch a catalogue
    // lesson that has no row in the table.
    EXPECT_EQ(perGroup, (std::map<std::string, int>{{"TAKEOFF", 4}, {"FLIGHT", 4}, {"LANDING", 4}}));
    for (const auto& name : TrainingLevels::groupNames()) EXPECT_EQ(training.group(name)->size(), 4u) << name;
}

TEST_F(CatalogueTest, TrainingGroupSelection) {
    TrainingLevels& t = TrainingLevels::instance();
    // No group is selected until setGroup, although the name reads TAKEOFF.
    EXPECT_EQ(t.getGroup(), "TAKEOFF");
    EXPECT_EQ(t.getByIndex(0), nullptr);
    t.setGroup("TAKEOFF");
    ASSERT_NE(t.getByIndex(0), nullptr);
    EXPECT_EQ(t.getByIndex(0)->name, "TAKEOFF 1");

    t.setGroup("LANDING");
    EXPECT_EQ(t.getGroup(), "LANDING");
    EXPECT_EQ(t.getByIndex(3)->name, "LANDING 4");
    EXPECT_EQ(t.getByIndex(4), nullptr);
    EXPECT_EQ(t.getByIndex(-1), nullptr);

    for (const char* unknown : {"landing", "MISSION", ""}) {
        // Selects a valid group again before each unknown name, so every round shows a selection
        // being lost.
        t.setGroup("FLIGHT");
        t.setGroup(unknown);
        EXPECT_EQ(t.getGroup(), "FLIGHT") << unknown;  // the name stays, the selection goes
        // From one before the first lesson to one past the last.
        for (int i = -1; i <= 4; ++i) EXPECT_EQ(t.getByIndex(i), nullptr) << unknown << " " << i;
    }

    t.setGroup("FLIGHT");
    t.setGroup("TAKEOFF");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t.getByIndex(i)->name, "TAKEOFF " + std::to_string(i + 1));
}

}  // namespace
