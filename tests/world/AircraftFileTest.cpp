// An aircraft's tuning file: every number the flight model uses is finite as a float and within the
// range the game can fly, every list bounded; a broken copy names the file and the field.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "content/aircraft/AircraftFile.h"

namespace {

// Serves twice: joined to the source folder to open the file, and handed to parse as the name that
// every refusal must begin with.
const std::string kPath = "assets/aircraft/cessna-182.toml";

// Reads the file afresh on each call, so one case's edit never reaches the next. A file that can't
// be opened gives empty text, which replaced() then reports.
std::string authored() {
    std::ifstream in(AEROLARK_SOURCE_DIR "/" + kPath);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Swaps the first match only. If the text is missing, the test fails but goes on with the text
// unchanged, because replacing at npos would throw.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "the authored file no longer holds: " << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(AircraftFile, ReadsTheAuthoredFile) {
    const AircraftData d = AircraftFile::parse(authored(), kPath);
    EXPECT_EQ(d.name, "Cessna 182");
    EXPECT_FLOAT_EQ(d.mass, 1400.0f);
    EXPECT_EQ(d.mainWheels.size(), 2u);
}

TEST(AircraftFile, RefusesNumbersOutOfRangeNamingFileAndField) {
    struct Case {
        std::string from, to;
        std::string message;
    };
    std::string manyWheels = "mainWheels = [";
    for (int i = 0; i < 17; ++i) manyWheels += "[1.2, 0.35, -0.8],";
    manyWheels += "]";
    // Each row spoils one field of a good file. 1e9 is a TOML float, so it fails as not whole,
    // while 1000000000 passes that check and fails the range. The closing # turns the old value
    // into a comment.
    const std::vector<Case> cases = {
        // Finite as a double, infinite as a float.
        {"mass = 1400.0", "mass = 1e300", "field 'body.mass': 1e+300 is too large to be read (kg)"},
        {"mass = 1400.0", "mass = 3e6", "field 'body.mass': 3000000 is above 2000000 (kg)"},
        {"mass = 1400.0", "mass = 0.0", "field 'body.mass': must be above 0 (kg)"},
        {"maxThrust = 8", "maxThrust = 1e9", "field 'engine.maxThrust': expected a whole number (kN)"},
        {"maxThrust = 8", "maxThrust = 1000000000",
         "field 'engine.maxThrust': must be a whole number from 1 to 100000"},
        {"afterburnerMinForward = 0.0", "afterburnerMinForward = 1.5",
         "field 'engine.afterburnerMinForward': 1.5 is above 1"},
        {"mainWheels = [[-1.2, 0.35, -0.8], [1.2, 0.35, -0.8]]", manyWheels,
         "field 'gear.mainWheels': holds more than 16 points"},
        {"mainWheels = [[-1.2, 0.35, -0.8], [1.2, 0.35, -0.8]]",
         "mainWheels = [[-1.2, 0.35, -0.8], [1e4, 0.35, -0.8]]",
         "field 'gear.mainWheels[1]': 10000 is not from -200 to 200 (m)"},
        {"rollSensitivity = ", "rollSensitivity = -1e39 #",
         "field 'controls.rollSensitivity': -1e+39 is too large"},
    };
    for (const Case& c : cases) {
        // Cut short because the row with 17 wheels is over 300 characters long.
        SCOPED_TRACE(c.to.substr(0, 40));
        try {
            AircraftFile::parse(replaced(authored(), c.from, c.to), kPath);
            ADD_FAILURE() << "accepted";
        } catch (const AircraftDataError& e) {
            const std::string msg = e.what();
            // With a start position of 0, rfind can only match at the front, so this means "starts
            // with".
            EXPECT_EQ(msg.rfind(kPath + ": ", 0), 0u) << msg;
            EXPECT_NE(msg.find(c.message), std::string::npos) << msg;
        }
    }
}

}  // namespace
