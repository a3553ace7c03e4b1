// The catalogue's rows and autopilot classes as the aircraft files give them: a broken row names the
// file and the field, and the files together must fill the hangar's places once each.
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "progress/VehicleFile.h"

namespace {

// Starts from the source directory macro, not the working directory, so the tests read the
// project's own aircraft files. ReadsTheRowAndThePilotClass compares this exact string with the
// path the loaded row keeps.
std::string assetFile(const std::string& name) {
    return std::string(AEROLARK_SOURCE_DIR) + "/assets/aircraft/" + name;
}

// A file that cannot be opened gives an empty string and no error here; the callers' next check
// then fails, in withField or on the row.
std::string readText(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text with the first line that sets `key` (at the start of a line) set to `value` instead, or,
// with an empty value, without that line.
std::string withField(std::string text, const std::string& key, const std::string& value) {
    // The leading newline ties the key to the start of a line, so a short key cannot match inside
    // a longer one. The price is that a key on the very first line is not found, and the spacing
    // around the equals sign must match exactly.
    const std::string start = "\n" + key + " = ";
    const size_t at = text.find(start);
    EXPECT_NE(at, std::string::npos) << key;
    // EXPECT_NE does not end the function. Without this return, at + 1 would wrap round to 0 and
    // the first line of the text would be replaced.
    if (at == std::string::npos) return text;
    const size_t end = text.find('\n', at + 1);
    // Both newlines around the line stay, so "\nid = 3\n" with "-1" becomes "\nid = -1\n", and an
    // empty value leaves a blank line. A value holding its own newline adds a further line below
    // the key.
    return text.replace(at + 1, end - at - 1, value.empty() ? "" : key + " = " + value);
}

// An empty result means the text parsed. The name passed in is only a label for the messages;
// another kind of exception passes through and fails the test.
std::string errorOf(const std::string& text) {
    try {
        VehicleFile::parse(text, "cessna.toml");
    } catch (const VehicleDataError& e) {
        return e.what();
    }
    return "";
}

class VehicleFileTest : public ProgressTest {};

TEST_F(VehicleFileTest, ReadsTheRowAndThePilotClass) {
    const Vehicle v = VehicleFile::load(assetFile("piper-pa46.toml"));
    EXPECT_EQ(v.name, "Piper PA46");
    EXPECT_EQ(v.id, 2);
    EXPECT_EQ(v.price, 55000);
    EXPECT_EQ(v.hoursToUnlock, 5);
    EXPECT_EQ(v.file, assetFile("piper-pa46.toml"));
    EXPECT_EQ(v.pilot.kind, PilotClass::Kind::Light);
    EXPECT_EQ(v.pilot.maxBank, 84.0f);
    EXPECT_EQ(v.pilot.clearance, 35.0f);
}

TEST_F(VehicleFileTest, EveryAircraftFliesAsItsClass) {
    using K = PilotClass::Kind;
    const std::map<std::string, K> expected = {
        {"PLZ 104", K::Light},
        {"DHC-2 Beaver", K::Light},
        {"Piper PA46", K::Light},
        {"Cessna 182", K::Light},
        {"Airliner7", K::Airliner},
        {"Beech Baron", K::Light},
        {"Airliner ATR 42", K::Airliner},
        {"Antonov An-22", K::BigJet},
        {"Boeing 777", K::BigJet},
        {"Amphian", K::StrongAirliner},
        {"Airbus A380", K::BigJet},
        {"Eurofighter", K::Fighter},
    };
    for (const auto& v : Vehicles::instance().all()) {
        SCOPED_TRACE(v->name);
        // Stops the test on an aircraft the table does not name, before at() would throw. A new
        // aircraft therefore needs a row above.
        ASSERT_TRUE(expected.count(v->name));
        EXPECT_EQ(v->pilot.kind, expected.at(v->name));
        // An airliner's pull is firmer the quicker its nose: the file gives the most.
        EXPECT_GE(v->pilot.maxLoad, 1.3f);
    }
}

TEST_F(VehicleFileTest, ABrokenRowNamesTheFileAndTheField) {
    const std::string good = readText(assetFile("cessna-182.toml"));
    // The unedited file has to parse, or an error below might not come from the edit.
    ASSERT_EQ(errorOf(good), "");
    struct Case {
        std::string key, value, message;
    };
    const std::vector<Case> cases = {
        {"id", "-1", "cessna.toml: field 'catalogue.id': must be a whole number from 0"},
        {"id", "1.5", "cessna.toml: field 'catalogue.id': expected a whole number"},
        {"price", "", "cessna.toml: field 'catalogue.price': missing"},
        {"price", "\"95000\"", "cessna.toml: field 'catalogue.price': expected a whole number (dollars)"},
        {"engine", "1.2", "cessna.toml: field 'catalogue.engine': must be from 0 to 1"},
        {"speed", "nan", "cessna.toml: field 'catalogue.speed': expected a number"},
        {"contractValueMultiplier", "0",
         "cessna.toml: field 'catalogue.contractValueMultiplier': must be above 0"},
        {"achievement", "\"\"", "cessna.toml: field 'catalogue.achievement': \"\" must be words"},
        {"class", "\"glider\"", "cessna.toml: field 'pilot.class': \"glider\" is none of light"},
        {"maxBank", "95.0", "cessna.toml: field 'pilot.maxBank': must be 90 or less"},
        {"maxLoad", "0.0", "cessna.toml: field 'pilot.maxLoad': must be above 0 (g)"},
        {"clearance", "", "cessna.toml: field 'pilot.clearance': missing"},
        {"achievement", "\"a\"\nwingspan = 11.0", "cessna.toml: field 'catalogue.wingspan': unknown field"},
        {"clearance", "35.0\nstall = 20.0", "cessna.toml: field 'pilot.stall': unknown field"},
        {"name", "\"\"", "cessna.toml: field 'name': \"\" must be words"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + c.value);
        const std::string message = errorOf(withField(good, c.key, c.value));
        // Only the start of the message is compared, so the class list after "none of light" may
        // change freely.
        EXPECT_EQ(message.substr(0, c.message.size()), c.message) << message;
    }
    // Text that is not valid TOML has no field to name, so the message gives the line instead.
    EXPECT_NE(errorOf("[catalogue\nid = 3").find("cessna.toml:1:"), std::string::npos);
}

// The files together: each hangar place once, each name once.
TEST_F(VehicleFileTest, TheFilesFillTheHangarOnce) {
    TempDir dir;
    const auto write = [&](const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(dir.path() / name) << text;
        return (dir.path() / name).string();
    };
    const std::string cessna = readText(assetFile("cessna-182.toml"));
    const std::string a = write("a.toml", withField(cessna, "id", "0"));
    const std::string b = write("b.toml", withField(withField(cessna, "id", "1"), "name", "\"Cessna 172\""));
    const std::string sameId = write("c.toml", withField(withField(cessna, "id", "0"), "name", "\"Other\""));
    const std::string sameName = write("d.toml", withField(cessna, "id", "1"));
    // This file also keeps the name in a.toml, yet the error expected below is about its place:
    // that one is reported first.
    const std::string pastEnd = write("e.toml", withField(cessna, "id", "2"));

    const Vehicles two({a, b});
    ASSERT_EQ(two.vehicleCount(), 2);
    EXPECT_EQ(two.all()[1]->name, "Cessna 172");
    const auto errorFrom = [](const std::vector<std::string>& files) -> std::string {
        try {
            Vehicles v(files);
        } catch (const VehicleDataError& e) {
            return e.what();
        }
        return "";
    };
    // The later file is blamed and the earlier one is named as the holder.
    EXPECT_EQ(errorFrom({a, sameId}), sameId + ": field 'catalogue.id': 0 is " + a + "'s place too");
    EXPECT_EQ(errorFrom({a, sameName}), sameName + ": field 'name': \"Cessna 182\" is " + a + "'s name too");
    EXPECT_EQ(errorFrom({a, pastEnd}),
              pastEnd + ": field 'catalogue.id': 2 is past the last place, 1 for 2 aircraft");
    EXPECT_NE(errorFrom({a, (dir.path() / "missing.toml").string()}).find("missing.toml: cannot be read"),
              std::string::npos);
}

}  // namespace
