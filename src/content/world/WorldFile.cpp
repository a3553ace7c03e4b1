/*
 * Turns the world's TOML text into WorldData and throws a WorldDataError at the first thing found
 * wrong. parse works in two passes: it reads table after table, holding values to their own
 * ranges, then gives the finished data to checkLayout, which tests what takes several entries to
 * judge, such as names that refer to other entries. checkTryStarts is a separate step for a caller
 * that has the list of aircraft. Layout errors name the file and the entry by its index from 0, as
 * in islands[2].name.
 */
#include "content/world/WorldFile.h"

#include <cmath>
#include <set>

#include "platform/datafile/TomlFields.h"

namespace {

using Fields = TomlFields<WorldDataError>;

// The ranges the file's comments state; a count's bound keeps a typo from stalling the start for
// minutes (each obstacle is placed, meshed and given a collider when its island is built).
constexpr double kHalf = WorldFile::kHalfWorld;
constexpr double kHighest = 3000.0;  // m: peaks, elevations, landmarks
constexpr int kMostRocks = 400, kMostTrees = 1000, kMostBuildings = 200, kMostStones = 64;
// kMostPlaces bounds each list by itself: stone rings, landmarks, try starts, jobs and homes may
// have that many apiece.
constexpr size_t kMostIslands = 64, kMostRunways = 128, kMostPlaces = 256, kMostOffers = 32;
constexpr int kMostPrice = 100000000;  // $: money is a 32-bit whole number, and pay is scaled

// Reads the fields that starts, jobs and homes have in common. Without `withSide` the place keeps
// side 0, on the runway's centre line. Whether the runway exists is left to checkPlace.
RunwayPlace readPlace(Fields& f, bool withSide) {
    RunwayPlace p;
    p.name = f.name("name");
    p.runway = f.text("runway");
    p.along = f.nonNegative("along", "m");  // up to the runway's length, checked with the layout
    // Negative is to the left: -40 puts the place 40 m left of the centre line, seen down the
    // runway.
    if (withSide) p.side = f.number("side", "m", -1000.0, 1000.0);
    return p;
}

// --- Checks of the layout as a whole ----------------------------------------------------------------

void checkPlace(const WorldData& w, const RunwayPlace& p, const std::string& file, const std::string& field) {
    const RunwayData* r = w.runway(p.runway);
    if (!r)
        throw WorldDataError(file + ": field '" + field + ".runway': no runway is named \"" + p.runway +
                             "\"");
    // The far end itself is allowed: on a 1000 m runway 1000 passes and 1000.5 fails.
    if (p.along > r->length)
        throw WorldDataError(file + ": field '" + field + ".along': " + std::to_string(p.along) +
                             " m is past the end of \"" + r->name + "\" (" + std::to_string(r->length) +
                             " m)");
}

// Stops at the first failure, so an author sees one error per run. Names are checked for repeats
// as well as for existence, because the entries refer to each other by name alone.
void checkLayout(const WorldData& w) {
    const std::string& file = w.file;
    // Always throws. The checks below rely on that when they use a looked-up pointer straight
    // after its null test.
    auto fail = [&](const std::string& field, const std::string& what) {
        throw WorldDataError(file + ": field '" + field + "': " + what);
    };
    if (w.islands.size() < 1) fail("islands", "at least one island is needed");

    std::set<std::string> islandNames;
    for (size_t i = 0; i < w.islands.size(); ++i) {
        const IslandData& is = w.islands[i];
        const std::string field = "islands[" + std::to_string(i) + "]";
        // insert reports false for a name already in the set, so the error points at the later of
        // the two entries.
        if (!islandNames.insert(is.name).second) fail(field + ".name", "\"" + is.name + "\" is used twice");
        // Tested per axis, so the square around the island must fit the map: with the 10000 m of
        // the message, a centre x of 8000 allows a radius of 2000 but not 2001.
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
        // A circle is convex, so with both ends inside it the whole centre line is inside too. On
        // an island of radius 1000 the ends may lie 900 m from the centre, which also keeps the
        // runway to 1800 m at most.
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
    // The one set serves the default start, try starts, jobs and homes, so a home cannot share a
    // name with a job either.
    auto place = [&](const RunwayPlace& p, const std::string& field) {
        checkPlace(w, p, file, field);
        if (!placeNames.insert(p.name).second) fail(field + ".name", "\"" + p.name + "\" is used twice");
    };
    place(w.defaultStart, "defaultStart");
    for (size_t i = 0; i < w.tryStarts.size(); ++i)
        place(w.tryStarts[i], "tryStarts[" + std::to_string(i) + "]");
    for (size_t i = 0; i < w.jobs.size(); ++i) place(w.jobs[i].place, "jobs[" + std::to_string(i) + "]");
    for (size_t i = 0; i < w.homes.size(); ++i) place(w.homes[i].place, "homes[" + std::to_string(i) + "]");

    // All names are gathered before any offer is checked, so an offer may lead to a job position
    // listed further down. Homes and start markers do not count as destinations.
    std::set<std::string> jobNames;
    for (const auto& j : w.jobs) jobNames.insert(j.place.name);
    for (size_t i = 0; i < w.jobs.size(); ++i)
        for (size_t k = 0; k < w.jobs[i].offers.size(); ++k)
            if (!jobNames.count(w.jobs[i].offers[k].destination))
                fail("jobs[" + std::to_string(i) + "].offers[" + std::to_string(k) + "].destination",
                     "no job position is named \"" + w.jobs[i].offers[k].destination + "\"");
    // The match is exact, capitals and space included; renaming this home in the data means
    // changing the name here as well.
    bool capital = false;
    for (const auto& h : w.homes) capital = capital || h.place.name == "Capital Island";
    if (!capital) fail("homes", "the default garage \"Capital Island\" is missing");
}

}  // namespace

// Works on text already in memory; `worldPath` is not opened here, it only names the source in
// errors and in the result's `file`.
WorldData WorldFile::parse(const std::string& worldText, const std::string& worldPath) {
    WorldData w;
    w.file = worldPath;
    const toml::table root = Fields::parse(worldText, worldPath);
    Fields top(root, "", worldPath);

    w.format = top.integer("format", "the file's format version", 0);
    // Checked before the other fields, so a file of another format is reported as such and not as
    // a puzzling error in some field.
    if (w.format != kFormat)
        top.fail("format", "this build reads format " + std::to_string(kFormat) + ", the file has " +
                               std::to_string(w.format));

    {
        Fields f = top.table("sea");
        w.waterColor = f.vector<3>("waterColor", "RGB 0..1", 0.0, 1.0);
        w.seaTriggerDepth = f.positive("triggerDepth", "m", 1000.0);
        f.refuseUnknown();
    }

    top.eachTable("islands", true, kMostIslands, [&](Fields& f) {
        IslandData is;
        is.name = f.name("name");
        is.centre = f.vector<2>("centre", "x, z in m", -kHalf, kHalf);
        is.radius = f.positive("radius", "m", kHalf);
        is.peak = f.positive("peak", "m", kHighest);
        is.seed = f.integer("seed", "shape number", 0);
        is.rocks = f.integer("rocks", "count", 0, kMostRocks);
        is.trees = f.integer("trees", "count", 0, kMostTrees);
        is.buildings = f.integer("buildings", "count", 0, kMostBuildings);
        is.kind = f.text("kind");
        // Compared letter by letter: "Town" is refused.
        if (is.kind != "town" && is.kind != "airport" && is.kind != "station" && is.kind != "wild")
            f.fail("kind", "\"" + is.kind + "\" is none of \"town\", \"airport\", \"station\", \"wild\"");
        w.islands.push_back(std::move(is));
    });
    top.eachTable("runways", true, kMostRunways, [&](Fields& f) {
        RunwayData r;
        r.name = f.name("name");
        r.island = f.text("island");
        r.threshold = f.vector<2>("threshold", "x, z in m", -kHalf, kHalf);
        // Both signs are accepted, so -90 and 270 describe the same runway direction.
        r.heading = f.number("heading", "degrees", -360.0, 360.0);
        // Only a coarse bound, the full width of the map; checkLayout then holds the runway to its
        // island.
        r.length = f.positive("length", "m", 2.0 * kHalf);
        r.width = f.positive("width", "m", 500.0);
        r.elevation = f.positive("elevation", "m above the sea", kHighest);
        w.runways.push_back(std::move(r));
    });
    top.eachTable("stoneRings", false, kMostPlaces, [&](Fields& f) {
        StoneRingData s;
        s.name = f.name("name");
        s.island = f.text("island");
        s.centre = f.vector<2>("centre", "x, z in m", -kHalf, kHalf);
        s.radius = f.positive("radius", "m", 1000.0);
        s.stones = f.integer("stones", "count", 3, kMostStones);
        s.height = f.positive("height", "m", 200.0);
        w.stoneRings.push_back(std::move(s));
    });
    top.eachTable("landmarks", false, kMostPlaces, [&](Fields& f) {
        LandmarkData l;
        l.name = f.name("name");
        l.island = f.text("island");
        l.kind = f.text("kind");
        if (l.kind != "mast" && l.kind != "dish" && l.kind != "lighthouse" && l.kind != "tower")
            f.fail("kind", "\"" + l.kind + "\" is none of \"mast\", \"dish\", \"lighthouse\", \"tower\"");
        l.position = f.vector<2>("position", "x, z in m", -kHalf, kHalf);
        l.height = f.positive("height", "m", kHighest);
        w.landmarks.push_back(std::move(l));
    });
    {
        Fields f = top.table("defaultStart");
        w.defaultStart = readPlace(f, false);
        f.refuseUnknown();
    }
    top.eachTable("tryStarts", true, kMostPlaces,
                  [&](Fields& f) { w.tryStarts.push_back(readPlace(f, false)); });
    top.eachTable("jobs", true, kMostPlaces, [&](Fields& f) {
        JobPlace j;
        j.place = readPlace(f, false);
        f.eachTable("offers", true, kMostOffers, [&](Fields& o) {
            JobOffer offer;
            offer.title = o.text("title");
            offer.price = o.integer("price", "$", 0, kMostPrice);
            // Kept as plain text for now, since the job position it names may not have been read
            // yet.
            offer.destination = o.text("destination");
            j.offers.push_back(std::move(offer));
        });
        if (j.offers.empty()) f.fail("offers", "a job position needs at least one offer");
        // Moved only once the nested reader, which fills `j` by reference, is done with it.
        w.jobs.push_back(std::move(j));
    });
    top.eachTable("homes", true, kMostPlaces, [&](Fields& f) {
        HomePlace h;
        h.place = readPlace(f, true);
        h.price = f.integer("price", "$", 0, kMostPrice);
        w.homes.push_back(std::move(h));
    });
    top.refuseUnknown();
    // Needs every list complete, so it comes after the last table. If it throws, the caller gets
    // no WorldData at all.
    checkLayout(w);

    return w;
}

WorldData WorldFile::load(const std::string& worldPath) {
    return parse(Fields::readFile(worldPath), worldPath);
}

// Checks both directions: every try start must name an aircraft, and every aircraft must have a
// try start. With aircraft A and B, starts A and C fail on C in the first loop, while a lone start
// A fails on B in the second. The default start is not part of this.
void WorldFile::checkTryStarts(const WorldData& w, const std::vector<std::string>& aircraft) {
    const std::set<std::string> names(aircraft.begin(), aircraft.end());
    for (size_t i = 0; i < w.tryStarts.size(); ++i)
        if (!names.count(w.tryStarts[i].name))
            throw WorldDataError(w.file + ": field 'tryStarts[" + std::to_string(i) +
                                 "].name': no aircraft is named \"" + w.tryStarts[i].name + "\"");
    for (const std::string& a : aircraft) {
        bool found = false;
        for (const RunwayPlace& t : w.tryStarts) found = found || t.name == a;
        if (!found)
            throw WorldDataError(w.file + ": field 'tryStarts': the aircraft \"" + a + "\" has no try start");
    }
}
