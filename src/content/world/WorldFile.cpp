#include "content/world/WorldFile.h"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include <toml++/toml.h>

namespace {

// Reads the fields of one table and remembers which were read, so the rest can be refused as unknown.
class Fields {
  public:
    Fields(const toml::table& table, std::string prefix, const std::string& file)
        : table_(table), prefix_(std::move(prefix)), file_(file) {}

    [[noreturn]] void fail(const std::string& key, const std::string& what) const {
        throw WorldDataError(file_ + ": field '" + prefix_ + key + "': " + what);
    }

    const toml::node* optional(const std::string& key) {
        seen_.insert(key);
        return table_.get(key);
    }
    const toml::node& node(const std::string& key, const char* expected) {
        const toml::node* n = optional(key);
        if (!n) fail(key, std::string("missing (expected ") + expected + ")");
        return *n;
    }
    float number(const std::string& key, const char* unit) {
        const toml::node& n = node(key, unit);
        if (auto v = n.value<double>(); v && n.is_number() && std::isfinite(*v)) return float(*v);
        fail(key, std::string("expected a number (") + unit + ")");
    }
    float positive(const std::string& key, const char* unit) {
        const float v = number(key, unit);
        if (!(v > 0.0f)) fail(key, std::string("must be above 0 (") + unit + ")");
        return v;
    }
    float nonNegative(const std::string& key, const char* unit) {
        const float v = number(key, unit);
        if (!(v >= 0.0f)) fail(key, std::string("must not be negative (") + unit + ")");
        return v;
    }
    int integer(const std::string& key, const char* unit, int minimum = 0) {
        const toml::node& n = node(key, unit);
        auto v = n.value<int64_t>();
        if (!v || !n.is_integer()) fail(key, std::string("expected a whole number (") + unit + ")");
        if (*v < minimum || *v > 2147483647)
            fail(key, "must be a whole number from " + std::to_string(minimum) + " (" + unit + ")");
        return int(*v);
    }
    std::string text(const std::string& key) {
        const toml::node& n = node(key, "a text");
        if (auto v = n.value<std::string>()) return *v;
        fail(key, "expected a text in quotes");
    }
    // Non-empty words separated by single spaces: names that code looks up.
    std::string name(const std::string& key) {
        std::string s = text(key);
        if (s.empty() || s.front() == ' ' || s.back() == ' ' || s.find("  ") != std::string::npos ||
            s.find_first_of("\t\r\n") != std::string::npos)
            fail(key, "\"" + s + "\" must be words separated by single spaces");
        return s;
    }
    template <int N>
    glm::vec<N, float> vector(const std::string& key, const char* unit) {
        const toml::node& n = node(key, unit);
        const toml::array* a = n.as_array();
        glm::vec<N, float> out(0.0f);
        if (!a || int(a->size()) != N) fail(key, "expected " + std::to_string(N) + " numbers (" + unit + ")");
        for (int i = 0; i < N; ++i) {
            auto v = (*a)[size_t(i)].value<double>();
            if (!v || !(*a)[size_t(i)].is_number() || !std::isfinite(*v))
                fail(key, "expected " + std::to_string(N) + " numbers (" + unit + ")");
            out[i] = float(*v);
        }
        return out;
    }
    void refuseUnknown() const {
        for (const auto& [key, value] : table_)
            if (!seen_.count(std::string(key.str())))
                throw WorldDataError(file_ + ": field '" + prefix_ + std::string(key.str()) +
                                     "': unknown field");
    }
    const std::string& prefix() const { return prefix_; }

  private:
    const toml::table& table_;
    std::string prefix_;
    const std::string& file_;
    std::set<std::string> seen_;
};

// Calls `read` with the fields of each table of an array of tables ("islands[3].").
template <typename F>
void eachTable(Fields& parent, const std::string& key, bool required, const std::string& file, F read) {
    const toml::node* n = parent.optional(key);
    if (!n) {
        if (required) parent.fail(key, "missing (expected a list of [[" + key + "]] tables)");
        return;
    }
    const toml::array* a = n->as_array();
    if (!a) parent.fail(key, "expected a list of [[" + key + "]] tables");
    for (size_t i = 0; i < a->size(); ++i) {
        const toml::table* t = (*a)[i].as_table();
        const std::string prefix = parent.prefix() + key + "[" + std::to_string(i) + "].";
        if (!t)
            throw WorldDataError(file + ": field '" + prefix.substr(0, prefix.size() - 1) +
                                 "': expected a table");
        Fields f(*t, prefix, file);
        read(f);
        f.refuseUnknown();
    }
}

RunwayPlace readPlace(Fields& f, bool withSide) {
    RunwayPlace p;
    p.name = f.name("name");
    p.runway = f.text("runway");
    p.along = f.nonNegative("along", "m");
    if (withSide) p.side = f.number("side", "m");
    return p;
}

toml::table parseToml(const std::string& text, const std::string& path) {
    try {
        return toml::parse(text, path);
    } catch (const toml::parse_error& e) {
        std::ostringstream msg;
        msg << path << ":" << e.source().begin.line << ": " << e.description();
        throw WorldDataError(msg.str());
    }
}

// --- Checks of the layout as a whole ----------------------------------------------------------------

void checkPlace(const WorldData& w, const RunwayPlace& p, const std::string& file, const std::string& field) {
    const RunwayData* r = w.runway(p.runway);
    if (!r)
        throw WorldDataError(file + ": field '" + field + ".runway': no runway is named \"" + p.runway +
                             "\"");
    if (p.along > r->length)
        throw WorldDataError(file + ": field '" + field + ".along': " + std::to_string(p.along) +
                             " m is past the end of \"" + r->name + "\" (" + std::to_string(r->length) +
                             " m)");
}

void checkLayout(const WorldData& w) {
    const std::string& file = w.file;
    auto fail = [&](const std::string& field, const std::string& what) {
        throw WorldDataError(file + ": field '" + field + "': " + what);
    };
    if (w.islands.size() < 1) fail("islands", "at least one island is needed");

    std::set<std::string> islandNames;
    for (size_t i = 0; i < w.islands.size(); ++i) {
        const IslandData& is = w.islands[i];
        const std::string field = "islands[" + std::to_string(i) + "]";
        if (!islandNames.insert(is.name).second) fail(field + ".name", "\"" + is.name + "\" is used twice");
        if (std::abs(is.centre.x) + is.radius > WorldFile::kHalfWorld ||
            std::abs(is.centre.y) + is.radius > WorldFile::kHalfWorld)
            fail(field + ".centre", "the island reaches outside the map (+-10000 m)");
    }
    std::set<std::string> runwayNames;
    for (size_t i = 0; i < w.runways.size(); ++i) {
        const RunwayData& r = w.runways[i];
        const std::string field = "runways[" + std::to_string(i) + "]";
        if (!runwayNames.insert(r.name).second) fail(field + ".name", "\"" + r.name + "\" is used twice");
        const IslandData* is = w.island(r.island);
        if (!is) fail(field + ".island", "no island is named \"" + r.island + "\"");
        const glm::vec3 a = r.pointAt(0.0f), b = r.pointAt(r.length);
        const float limit = is->radius * 0.9f;
        if (glm::distance(glm::vec2(a.x, a.z), is->centre) > limit ||
            glm::distance(glm::vec2(b.x, b.z), is->centre) > limit)
            fail(field + ".threshold",
                 "the runway leaves its island (both ends must lie within 0.9 of its radius)");
    }
    for (size_t i = 0; i < w.stoneRings.size(); ++i)
        if (!w.island(w.stoneRings[i].island))
            fail("stoneRings[" + std::to_string(i) + "].island",
                 "no island is named \"" + w.stoneRings[i].island + "\"");
    for (size_t i = 0; i < w.landmarks.size(); ++i)
        if (!w.island(w.landmarks[i].island))
            fail("landmarks[" + std::to_string(i) + "].island",
                 "no island is named \"" + w.landmarks[i].island + "\"");

    // Names that code looks up: one object per name across markers, job positions and homes.
    std::set<std::string> placeNames;
    auto place = [&](const RunwayPlace& p, const std::string& field) {
        checkPlace(w, p, file, field);
        if (!placeNames.insert(p.name).second) fail(field + ".name", "\"" + p.name + "\" is used twice");
    };
    place(w.defaultStart, "defaultStart");
    for (size_t i = 0; i < w.tryStarts.size(); ++i)
        place(w.tryStarts[i], "tryStarts[" + std::to_string(i) + "]");
    for (size_t i = 0; i < w.jobs.size(); ++i) place(w.jobs[i].place, "jobs[" + std::to_string(i) + "]");
    for (size_t i = 0; i < w.homes.size(); ++i) place(w.homes[i].place, "homes[" + std::to_string(i) + "]");

    std::set<std::string> jobNames;
    for (const auto& j : w.jobs) jobNames.insert(j.place.name);
    for (size_t i = 0; i < w.jobs.size(); ++i)
        for (size_t k = 0; k < w.jobs[i].offers.size(); ++k)
            if (!jobNames.count(w.jobs[i].offers[k].destination))
                fail("jobs[" + std::to_string(i) + "].offers[" + std::to_string(k) + "].destination",
                     "no job position is named \"" + w.jobs[i].offers[k].destination + "\"");
    bool capital = false;
    for (const auto& h : w.homes) capital = capital || h.place.name == "Capital Island";
    if (!capital) fail("homes", "the default garage \"Capital Island\" is missing");
}

}  // namespace

WorldData WorldFile::parse(const std::string& worldText, const std::string& worldPath) {
    WorldData w;
    w.file = worldPath;
    const toml::table root = parseToml(worldText, worldPath);
    Fields top(root, "", worldPath);

    w.format = top.integer("format", "the file's format version", 0);
    if (w.format != kFormat)
        top.fail("format", "this build reads format " + std::to_string(kFormat) + ", the file has " +
                               std::to_string(w.format));

    {
        const toml::node& n = top.node("sea", "a [sea] table");
        const toml::table* t = n.as_table();
        if (!t) top.fail("sea", "expected a [sea] table");
        Fields f(*t, "sea.", worldPath);
        w.waterColor = f.vector<3>("waterColor", "RGB 0..1");
        w.seaTriggerDepth = f.positive("triggerDepth", "m");
        f.refuseUnknown();
    }

    eachTable(top, "islands", true, worldPath, [&](Fields& f) {
        IslandData is;
        is.name = f.name("name");
        is.centre = f.vector<2>("centre", "x, z in m");
        is.radius = f.positive("radius", "m");
        is.peak = f.positive("peak", "m");
        is.seed = f.integer("seed", "shape number");
        is.rocks = f.integer("rocks", "count");
        is.trees = f.integer("trees", "count");
        is.buildings = f.integer("buildings", "count");
        is.kind = f.text("kind");
        if (is.kind != "town" && is.kind != "airport" && is.kind != "station" && is.kind != "wild")
            f.fail("kind", "\"" + is.kind + "\" is none of \"town\", \"airport\", \"station\", \"wild\"");
        w.islands.push_back(std::move(is));
    });
    eachTable(top, "runways", true, worldPath, [&](Fields& f) {
        RunwayData r;
        r.name = f.name("name");
        r.island = f.text("island");
        r.threshold = f.vector<2>("threshold", "x, z in m");
        r.heading = f.number("heading", "degrees");
        r.length = f.positive("length", "m");
        r.width = f.positive("width", "m");
        r.elevation = f.positive("elevation", "m above the sea");
        w.runways.push_back(std::move(r));
    });
    eachTable(top, "stoneRings", false, worldPath, [&](Fields& f) {
        StoneRingData s;
        s.name = f.name("name");
        s.island = f.text("island");
        s.centre = f.vector<2>("centre", "x, z in m");
        s.radius = f.positive("radius", "m");
        s.stones = f.integer("stones", "count", 3);
        s.height = f.positive("height", "m");
        w.stoneRings.push_back(std::move(s));
    });
    eachTable(top, "landmarks", false, worldPath, [&](Fields& f) {
        LandmarkData l;
        l.name = f.name("name");
        l.island = f.text("island");
        l.kind = f.text("kind");
        if (l.kind != "mast" && l.kind != "dish" && l.kind != "lighthouse" && l.kind != "tower")
            f.fail("kind", "\"" + l.kind + "\" is none of \"mast\", \"dish\", \"lighthouse\", \"tower\"");
        l.position = f.vector<2>("position", "x, z in m");
        l.height = f.positive("height", "m");
        w.landmarks.push_back(std::move(l));
    });
    {
        const toml::node& n = top.node("defaultStart", "a [defaultStart] table");
        const toml::table* t = n.as_table();
        if (!t) top.fail("defaultStart", "expected a [defaultStart] table");
        Fields f(*t, "defaultStart.", worldPath);
        w.defaultStart = readPlace(f, false);
        f.refuseUnknown();
    }
    eachTable(top, "tryStarts", true, worldPath,
              [&](Fields& f) { w.tryStarts.push_back(readPlace(f, false)); });
    eachTable(top, "jobs", true, worldPath, [&](Fields& f) {
        JobPlace j;
        j.place = readPlace(f, false);
        eachTable(f, "offers", true, worldPath, [&](Fields& o) {
            JobOffer offer;
            offer.title = o.text("title");
            offer.price = o.integer("price", "$");
            offer.destination = o.text("destination");
            j.offers.push_back(std::move(offer));
        });
        if (j.offers.empty()) f.fail("offers", "a job position needs at least one offer");
        w.jobs.push_back(std::move(j));
    });
    eachTable(top, "homes", true, worldPath, [&](Fields& f) {
        HomePlace h;
        h.place = readPlace(f, true);
        h.price = f.integer("price", "$");
        w.homes.push_back(std::move(h));
    });
    top.refuseUnknown();
    checkLayout(w);

    return w;
}

WorldData WorldFile::load(const std::string& worldPath) {
    std::ifstream in(worldPath, std::ios::binary);
    if (!in) throw WorldDataError(worldPath + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), worldPath);
}
