// The field reader of the authored data files: each kind of field takes what it should and refuses the
// rest with a message that names the file and the field.
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/datafile/TomlFields.h"

namespace {

// The error type handed to TomlFields, which throws it for each refusal. refusal() catches only
// this type, so any other exception escapes and fails the test.
class FileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
using Fields = TomlFields<FileError>;

// Only a name to appear in the messages; the text to parse is passed separately.
const std::string kFile = "assets/test.toml";

// Reads `text` with `read` and gives the message it raised ("" when it passed).
template <typename Read>
std::string refusal(const std::string& text, Read read) {
    try {
        const toml::table root = Fields::parse(text, kFile);
        Fields f(root, "", kFile);
        read(f);
        // Must come after read(f): a field counts as unknown when the reads before this did not
        // ask for it.
        f.refuseUnknown();
    } catch (const FileError& e) {
        return e.what();
    }
    return "";
}

TEST(TomlFields, EachKindOfFieldTakesItsValuesAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::function<void(Fields&)> read;
        std::string message;  // "" when the text must pass
    };
    const auto number = [](Fields& f) { f.number("v", "m"); };
    const auto positive = [](Fields& f) { f.positive("v", "m"); };
    const auto nonNegative = [](Fields& f) { f.nonNegative("v", "m"); };
    // Both limits are allowed values: 360.0 passes and 360.5 is refused.
    const auto ranged = [](Fields& f) { f.number("v", "degrees", -360.0, 360.0); };
    // The notation counts as well as the value: 5.0 is a float in TOML, so it is refused although
    // it has no fraction.
    const auto whole = [](Fields& f) { f.integer("v", "count", 0, 500); };
    // With no upper limit given, the range ends at the largest int, so 2147483648, one past it, is
    // refused.
    const auto anyWhole = [](Fields& f) { f.integer("v", "id", 0); };
    const auto vec = [](Fields& f) { f.vector<3>("v", "m", -10.0, 10.0); };
    const auto flag = [](Fields& f) { f.boolean("v"); };
    const std::vector<Case> cases = {
        {"v = 1.5", number, ""},
        {"v = -3", number, ""},  // a whole number is a number too
        {"w = 1.5", number, "assets/test.toml: field 'v': missing (expected m)"},
        {"v = \"fast\"", number, "assets/test.toml: field 'v': expected a number (m)"},
        {"v = nan", number, "field 'v': expected a number (m)"},
        {"v = inf", number, "field 'v': expected a number (m)"},
        // Finite as a double, infinite as a float.
        {"v = -1e300", number, "field 'v': -1e+300 is too large to be read (m)"},
        {"v = 3.4e38", number, ""},
        {"v = 0.0", positive, "field 'v': must be above 0 (m)"},
        {"v = 1e-30", positive, ""},
        {"v = 0.0", nonNegative, ""},
        {"v = -0.5", nonNegative, "field 'v': must not be negative (m)"},
        {"v = 360.0", ranged, ""},
        {"v = 360.5", ranged, "field 'v': 360.5 is not from -360 to 360 (degrees)"},
        {"v = 500", whole, ""},
        {"v = 501", whole, "field 'v': must be a whole number from 0 to 500 (count)"},
        {"v = 5.0", whole, "field 'v': expected a whole number (count)"},
        {"v = 1e300", whole, "field 'v': expected a whole number (count)"},  // once converted out of range
        {"v = -1", anyWhole, "field 'v': must be a whole number from 0 (id)"},
        {"v = 2147483648", anyWhole, "field 'v': must be a whole number from 0 (id)"},
        {"v = true", flag, ""},
        {"v = 5", flag, "field 'v': expected true or false"},
        {"v = [1, 2, 3]", vec, ""},
        {"v = [1, 2]", vec, "field 'v': expected 3 numbers (m)"},
        {"v = [1, 2, 11]", vec, "field 'v': 11 is not from -10 to 10 (m)"},
        {"v = [1, 2, 1e39]", vec, "field 'v': 1e+39 is too large to be read (m)"},
        {"v = 1\nx = 2", number, "field 'x': unknown field"},
        {"v = ", number, "assets/test.toml:1:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string message = refusal(c.text, c.read);
        // A passing row must give no message at all; a refused one needs the file name in front
        // and the row's text somewhere in the message.
        if (c.message.empty()) {
            EXPECT_EQ(message, "");
        } else {
            // rfind with position 0 can match only at the start, so this tests for a prefix.
            EXPECT_EQ(message.rfind(kFile, 0), 0u) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

TEST(TomlFields, ListsAndTablesAreBoundedAndNameTheirElement) {
    const auto points = [](Fields& f) {
        // The limits are given per axis, low corner and then high corner, and 3 is the largest
        // number of points taken.
        f.points("p", "m", glm::vec3(-100.0f), glm::vec3(100.0f, 100.0f, 200.0f), 3);
    };
    EXPECT_EQ(refusal("p = [[0, 0, 0], [1, 2, 3]]", points), "");
    // Elements are numbered from 0 and each component is held to its own axis: 300 is the z of the
    // second point, where the range is -100 to 200.
    EXPECT_NE(
        refusal("p = [[0, 0, 0], [1, 2, 300]]", points).find("field 'p[1]': 300 is not from -100 to 200 (m)"),
        std::string::npos);
    EXPECT_NE(refusal("p = [[0, 0, 0], [0, 0, 0], [0, 0, 0], [0, 0, 0]]", points)
                  .find("field 'p': holds more than 3 points"),
              std::string::npos);

    const auto tables = [](Fields& f) {
        // Here true makes the list required and 2 is the most tables taken. The callback reads
        // each table through a reader of its own, whose messages carry the path item[i].
        f.eachTable("item", true, 2, [](Fields& t) { t.integer("n", "count", 0, 9); });
    };
    EXPECT_EQ(refusal("[[item]]\nn = 1\n[[item]]\nn = 2\n", tables), "");
    EXPECT_NE(refusal("[[item]]\nn = 1\n[[item]]\nn = 20\n", tables).find("field 'item[1].n'"),
              std::string::npos);
    // The callback asks only for n and makes no check for leftovers, yet m is refused: eachTable
    // does that check for the tables it hands out.
    EXPECT_NE(refusal("[[item]]\nn = 1\nm = 2\n", tables).find("field 'item[0].m': unknown field"),
              std::string::npos);
    EXPECT_NE(refusal("[[item]]\nn = 1\n[[item]]\nn = 2\n[[item]]\nn = 3\n", tables)
                  .find("field 'item': holds more than 2 tables"),
              std::string::npos);
    // x is unknown too, but the missing list is raised first, while reading, before
    // refuseUnknown() runs.
    EXPECT_NE(refusal("x = 1", tables).find("field 'item': missing"), std::string::npos);
}

}  // namespace
