#include "session/LevelFile.h"

#include <fstream>
#include <set>
#include <sstream>

#include <toml++/toml.h>

#include "progress/Level.h"
#include "progress/Levels.h"
#include "progress/TrainingLevels.h"

namespace {

class Fields {
  public:
    Fields(const toml::table& table, std::string where, const std::string& file)
        : table_(table), where_(std::move(where)), file_(file) {}

    [[noreturn]] void fail(const std::string& key, const std::string& what) const {
        throw LevelDataError(file_ + ": " + where_ + (key.empty() ? "" : " field '" + key + "'") + ": " +
                             what);
    }
    bool has(const std::string& key) const { return table_.contains(key); }

    const toml::node& node(const std::string& key, const char* expected) {
        seen_.insert(key);
        const toml::node* n = table_.get(key);
        if (!n) fail(key, std::string("missing (expected ") + expected + ")");
        return *n;
    }
    float number(const std::string& key, const char* unit) {
        const toml::node& n = node(key, unit);
        if (auto v = n.value<double>(); v && n.is_number()) return float(*v);
        fail(key, std::string("expected a number (") + unit + ")");
    }
    int integer(const std::string& key, const char* unit) {
        const toml::node& n = node(key, unit);
        if (auto v = n.value<int64_t>(); v && n.is_integer()) return int(*v);
        fail(key, std::string("expected a whole number (") + unit + ")");
    }
    std::string text(const std::string& key) {
        const toml::node& n = node(key, "a text");
        if (auto v = n.value<std::string>()) return *v;
        fail(key, "expected a text in quotes");
    }
    template <int N>
    glm::vec<N, float> vector(const std::string& key, const char* unit) {
        return toVector<N>(node(key, unit), key, unit);
    }
    std::vector<glm::vec3> points(const std::string& key, const char* unit) {
        const toml::array* a = node(key, unit).as_array();
        if (!a) fail(key, std::string("expected a list of [x, y, z] (") + unit + ")");
        std::vector<glm::vec3> out;
        for (size_t i = 0; i < a->size(); ++i)
            out.push_back(toVector<3>((*a)[i], key + "[" + std::to_string(i) + "]", unit));
        return out;
    }
    void refuseUnknown() const {
        for (const auto& [k, v] : table_)
            if (!seen_.count(std::string(k.str()))) fail(std::string(k.str()), "unknown field");
    }

  private:
    template <int N>
    glm::vec<N, float> toVector(const toml::node& n, const std::string& key, const char* unit) {
        const toml::array* a = n.as_array();
        glm::vec<N, float> out(0.0f);
        const std::string expected = "expected " + std::to_string(N) + " numbers (" + unit + ")";
        if (!a || int(a->size()) != N) fail(key, expected);
        for (int i = 0; i < N; ++i) {
            auto v = (*a)[size_t(i)].value<double>();
            if (!v || !(*a)[size_t(i)].is_number()) fail(key, expected);
            out[i] = float(*v);
        }
        return out;
    }

    const toml::table& table_;
    std::string where_;
    const std::string& file_;
    std::set<std::string> seen_;
};

LevelLayout readLayout(const toml::table& t, const std::string& where, const std::string& file, bool lesson) {
    Fields f(t, where, file);
    LevelLayout l;
    l.where = where;
    l.group = lesson ? f.text("group") : "mission";
    l.id = f.integer("id", lesson ? "lesson id 0..3" : "mission id 0..29");
    l.start = f.vector<3>("start", "m");
    l.heading = f.number("heading", "degrees");
    if (f.has("checkpoints")) l.checkpoints = f.points("checkpoints", "m");
    if (f.has("birthPlaces")) {
        l.birthPlaces = f.points("birthPlaces", "m");
        l.starter = f.vector<3>("starter", "m");
        l.neighbourDistance = f.vector<2>("neighbourDistance", "m, [min, max]");
    }
    if (f.has("finish")) {
        l.hasFinish = true;
        l.finish = f.vector<3>("finish", "m");
        l.finishHeading = f.number("finishHeading", "degrees");
        if (f.has("finishSize")) l.finishSize = f.vector<3>("finishSize", "m");
    }
    f.refuseUnknown();
    return l;
}

[[noreturn]] void fail(const LevelContent& c, const LevelLayout& l, const std::string& what) {
    throw LevelDataError(c.file + ": " + l.where + " (" +
                         (l.group == "mission" ? "mission " : l.group + " ") + std::to_string(l.id + 1) +
                         "): " + what);
}

void checkLayout(const LevelContent& c, const LevelLayout& l, const Level& level) {
    switch (level.gameType) {
        case Level::GameType::CheckPoints:
            if (l.checkpoints.empty()) fail(c, l, "a checkpoint level needs at least one checkpoint");
            if (level.neededCheckpointsCount > 0 && int(l.checkpoints.size()) != level.neededCheckpointsCount)
                fail(c, l,
                     "holds " + std::to_string(l.checkpoints.size()) + " checkpoints, the level counts " +
                         std::to_string(level.neededCheckpointsCount));
            break;
        case Level::GameType::RandomCheckPoints:
            if (l.birthPlaces.empty()) fail(c, l, "a random checkpoint level needs birthPlaces");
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
    if (level.gameType != Level::GameType::RandomCheckPoints && !l.birthPlaces.empty())
        fail(c, l, "birthPlaces belong to random checkpoint levels only");
}

}  // namespace

LevelContent LevelFile::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LevelDataError(path + ": cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), path);
}

LevelContent LevelFile::parse(const std::string& text, const std::string& fileName) {
    toml::table root;
    try {
        root = toml::parse(text, fileName);
    } catch (const toml::parse_error& e) {
        const auto& src = e.source();
        throw LevelDataError(fileName + ":" + std::to_string(src.begin.line) + ": " +
                             std::string(e.description()));
    }
    LevelContent content;
    content.file = fileName;
    Fields top(root, "top level", fileName);
    content.format = top.integer("format", "file format");
    if (content.format != kFormat)
        top.fail("format",
                 "is " + std::to_string(content.format) + ", this game reads " + std::to_string(kFormat));
    if (top.has("checkpointSize")) content.checkpointSize = top.vector<3>("checkpointSize", "m");
    for (const char* list : {"missions", "lessons"}) {
        const toml::array* a = top.node(list, "a list of tables").as_array();
        if (!a) top.fail(list, "expected [[" + std::string(list) + "]] tables");
        for (size_t i = 0; i < a->size(); ++i) {
            const std::string where = std::string(list) + "[" + std::to_string(i) + "]";
            const toml::table* t = (*a)[i].as_table();
            if (!t) throw LevelDataError(fileName + ": " + where + ": expected a table");
            const bool lesson = std::string(list) == "lessons";
            (lesson ? content.lessons : content.missions).push_back(readLayout(*t, where, fileName, lesson));
        }
    }
    top.refuseUnknown();
    validate(content);
    return content;
}

void LevelFile::validate(const LevelContent& c) {
    // Every mission once.
    std::set<int> missionIds;
    for (const LevelLayout& l : c.missions) {
        const Level* level = Levels::instance().getByIndex(l.id);
        if (!level) fail(c, l, "no mission has this id");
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
        if (l.id < 0 || l.id >= int(group->size())) fail(c, l, "no lesson has this id");
        if (!lessonIds.insert({l.group, l.id}).second) fail(c, l, "a second layout for this lesson");
        checkLayout(c, l, (*group)[size_t(l.id)]);
    }
    for (const std::string& g : TrainingLevels::groupNames())
        for (int id = 0; id < int(TrainingLevels::instance().group(g)->size()); ++id)
            if (!lessonIds.count({g, id}))
                throw LevelDataError(c.file + ": lessons: no layout for " + g + " " + std::to_string(id + 1));
}
