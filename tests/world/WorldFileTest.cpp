// The world's layout file: read as authored, and refused with a clear message when broken.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "content/world/WorldFile.h"

namespace {

// Checks WorldFile, which turns the world's TOML layout into WorldData, from two sides. The
// authored file must load with the expected counts and default start, and edited copies of it must
// throw WorldDataError with a message naming the file and the field. The broken copies are made in
// memory by swapping one piece of the authored text, so the file on disk is never changed. A last
// test checks that the aircraft names and the try starts match in both directions. A file that
// can't be opened yields an empty string here, and each swap on it then reports a failure.
std::string authored() {
    std::ifstream in(AEROLARK_SOURCE_DIR "/assets/world/world.toml");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Only the first match is swapped, which is why the expected fields mostly carry index 0. A
// missing pattern is a non-fatal failure, because gtest's ASSERT macros can't be used in a
// function that returns a value; the text then comes back unchanged.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "the authored file no longer holds: " << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(WorldFile, ReadsTheAuthoredLayout) {
    const WorldData w = WorldFile::load(AEROLARK_SOURCE_DIR "/assets/world/world.toml");
    EXPECT_EQ(w.format, 1);
    EXPECT_GE(w.islands.size(), 10u);
    EXPECT_LE(w.islands.size(), 16u);
    EXPECT_GE(w.jobs.size(), 12u);
    EXPECT_GE(w.homes.size(), 5u);
    // The default start is the big map's fallback pose.
    const glm::vec3 p = w.position(w.defaultStart);
    // The point lies 100 m from the first runway's threshold on its heading of 41 degrees, with x
    // by sine and z by cosine: -6137.456 + 100 * 0.6561 = -6071.85 and -6506.651 + 100 * 0.7547 =
    // -6431.18. Moving that threshold in the layout means checking these numbers too.
    EXPECT_NEAR(p.x, -6071.85f, 0.05f);
    EXPECT_NEAR(p.z, -6431.18f, 0.05f);
    EXPECT_FLOAT_EQ(w.heading(w.defaultStart), 41.0f);
}

TEST(WorldFile, RefusesBrokenFilesNamingFileAndField) {
    struct Case {
        const char* what;
        // The text in from must occur in the authored file exactly, spaces and line breaks
        // included, so reformatting the layout can break a case.
        std::string from, to;
        std::string field;  // expected in the message
    };
    // Patterns that span two lines tie the swap to one entry when a single line could match an
    // earlier one. The heading of -1e300 fits a double but not a float, so it is refused as
    // unreadable, while 400 reads well and fails on its range.
    const std::vector<Case> cases = {
        {"newer format", "format = 1", "format = 2", "field 'format'"},
        {"unknown field", "peak = 260.0", "peak = 260.0\nheigth = 3",
         "field 'islands[0].heigth': unknown field"},
        {"text for a number", "radius = 2100.0", "radius = \"big\"", "field 'islands[0].radius'"},
        {"negative length", "length = 2600.0", "length = -2600.0", "field 'runways[0].length'"},
        {"runway off its island", "threshold = [-6137.4559, -6506.6510]", "threshold = [-9000.0, -6506.6510]",
         "field 'runways[0].threshold'"},
        {"unknown runway", "runway = \"Capital Island 13\"\nalong = 60.0",
         "runway = \"Capital Island 99\"\nalong = 60.0", "field 'tryStarts[0].runway'"},
        {"past the runway's end", "along = 2300.0", "along = 2700.0", "field 'jobs[0].along'"},
        {"job to nowhere", "destination = \"IA Job\" },\n  { title = \"Tourists",
         "destination = \"Atlantis Job\" },\n  { title = \"Tourists",
         "field 'jobs[0].offers[0].destination'"},
        {"name used twice", "name = \"IA Hangar\"", "name = \"Capital Island Job\"", "field 'homes[1].name'"},
        {"double space in a name", "name = \"IA Hangar\"", "name = \"IA  Hangar\"", "field 'homes[1].name'"},
        {"no default garage", "name = \"Capital Island\"\nprice = 0", "name = \"Capital Garage\"\nprice = 0",
         "field 'homes'"},
        {"island outside the map", "centre = [8200.0, 7400.0]", "centre = [9500.0, 7400.0]",
         "field 'islands[7].centre'"},
        {"not TOML", "[sea]", "[sea", "world.toml:"},
        // Every number finite as a float and in its range; every count bounded.
        {"heading beyond a float", "heading = 41.0", "heading = -1e300",
         "field 'runways[0].heading': -1e+300 is too large to be read (degrees)"},
        {"heading past a turn", "heading = 41.0", "heading = 400.0",
         "field 'runways[0].heading': 400 is not from -360 to 360 (degrees)"},
        {"a forest that stalls the start", "trees = 220", "trees = 100000",
         "field 'islands[0].trees': must be a whole number from 0 to 1000 (count)"},
        {"a price past the money's range", "price = 0", "price = 5000000000", "field 'homes[0].price'"},
        {"a colour past white", "waterColor = [0.10, 0.32, 0.42]", "waterColor = [0.10, 3.2, 0.42]",
         "field 'sea.waterColor': 3.2 is not from 0 to 1 (RGB 0..1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // The path given here is only a label for messages, since the text itself is passed
            // in.
            WorldFile::parse(replaced(authored(), c.from, c.to), "assets/world/world.toml");
            // Reached only when parse didn't throw. An exception of another type isn't caught here
            // and ends the test, leaving the later cases unrun.
            ADD_FAILURE() << "accepted";
        } catch (const WorldDataError& e) {
            const std::string msg = e.what();
            // With a start position of 0, rfind can match only at the very beginning, so this
            // demands that the message open with the path.
            EXPECT_EQ(msg.rfind("assets/world/world.toml", 0), 0u) << msg;
            EXPECT_NE(msg.find(c.field), std::string::npos) << msg;
        }
    }
}

TEST(WorldFile, EveryAircraftHasItsTryStart) {
    const WorldData w = WorldFile::load(AEROLARK_SOURCE_DIR "/assets/world/world.toml");
    std::vector<std::string> aircraft;
    // The aircraft list is taken from the try starts themselves, so the first check must pass
    // whatever aircraft the layout names.
    for (const RunwayPlace& t : w.tryStarts) aircraft.push_back(t.name);
    EXPECT_NO_THROW(WorldFile::checkTryStarts(w, aircraft));

    // An aircraft without one would start its test flight over the sea.
    aircraft.push_back("Spitfire");
    try {
        WorldFile::checkTryStarts(w, aircraft);
        ADD_FAILURE() << "accepted";
    } catch (const WorldDataError& e) {
        EXPECT_NE(std::string(e.what()).find("field 'tryStarts': the aircraft \"Spitfire\" has no try start"),
                  std::string::npos)
            << e.what();
    }
    // A try start for no aircraft (a misspelt name) is refused too.
    aircraft.pop_back();
    // With the extra name gone the list matches the try starts again; dropping its first entry
    // leaves tryStarts[0] without an aircraft, hence index 0 in the expected message.
    aircraft.erase(aircraft.begin());
    try {
        WorldFile::checkTryStarts(w, aircraft);
        ADD_FAILURE() << "accepted";
    } catch (const WorldDataError& e) {
        EXPECT_NE(std::string(e.what()).find("field 'tryStarts[0].name': no aircraft is named \"" +
                                             w.tryStarts[0].name),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
