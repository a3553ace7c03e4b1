#pragma once
// Reading a TOML data file field by field, with messages that name the file and the field:
//   "assets/world/world.toml: field 'islands[0].radius': expected a number (m)".
// Every field a reader asks for is remembered, so `refuseUnknown` can refuse the rest: a misspelt name
// must not pass as a default. `Error` is the exception the file's reader raises (built from the
// message). Numbers are read as floats, so a number must be finite as a float (1e300 is refused, not
// read as infinity); readers give each number the range the game can use, and each count an upper
// bound, so no value from a file can overflow or stall the game.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <toml++/toml.h>
#include <glm/glm.hpp>

template <typename Error>
class TomlFields {
  public:
    // `prefix` is put before every key of this table in messages ("islands[3].").
    TomlFields(const toml::table& table, std::string prefix, const std::string& file)
        : table_(table), prefix_(std::move(prefix)), file_(file) {}

    // The file's text; an unreadable file names the file.
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw Error(path + ": cannot be read");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The text parsed; a syntax error names the file, the line and the column.
    static toml::table parse(const std::string& text, const std::string& path) {
        try {
            return toml::parse(text, path);
        } catch (const toml::parse_error& e) {
            std::ostringstream message;
            message << path << ":" << e.source().begin.line << ":" << e.source().begin.column << ": "
                    << e.description();
            throw Error(message.str());
        }
    }

    [[noreturn]] void fail(const std::string& key, const std::string& what) const {
        throw Error(file_ + ": field '" + prefix_ + key + "': " + what);
    }

    bool has(const std::string& key) const { return table_.contains(key); }
    const toml::node* optional(const std::string& key) {
        seen_.insert(key);
        return table_.get(key);
    }
    const toml::node& node(const std::string& key, const std::string& expected) {
        const toml::node* n = optional(key);
        if (!n) fail(key, "missing (expected " + expected + ")");
        return *n;
    }

    float number(const std::string& key, const std::string& unit) {
        return toNumber(node(key, unit), key, "expected a number (" + unit + ")");
    }
    // A number from `lo` to `hi`, both included.
    float number(const std::string& key, const std::string& unit, double lo, double hi) {
        const float v = number(key, unit);
        checkRange(v, key, unit, lo, hi);
        return v;
    }
    float positive(const std::string& key, const std::string& unit) {
        const float v = number(key, unit);
        if (!(v > 0.0f)) fail(key, "must be above 0 (" + unit + ")");
        return v;
    }
    float nonNegative(const std::string& key, const std::string& unit) {
        const float v = number(key, unit);
        if (!(v >= 0.0f)) fail(key, "must not be negative (" + unit + ")");
        return v;
    }
    // The same, up to `hi` (included).
    float positive(const std::string& key, const std::string& unit, double hi) {
        const float v = positive(key, unit);
        if (!(v <= hi)) fail(key, show(v) + " is above " + show(hi) + " (" + unit + ")");
        return v;
    }
    float nonNegative(const std::string& key, const std::string& unit, double hi) {
        const float v = nonNegative(key, unit);
        if (!(v <= hi)) fail(key, show(v) + " is above " + show(hi) + " (" + unit + ")");
        return v;
    }
    // A whole number from `minimum` to `maximum` (both included), by default up to the largest int.
    int integer(const std::string& key, const std::string& unit, int64_t minimum = INT32_MIN,
                int64_t maximum = INT32_MAX) {
        const toml::node& n = node(key, unit);
        // Only an integer node is asked for its value: toml++ would convert a float such as 1e300 to
        // an int64 out of its range.
        if (!n.is_integer()) fail(key, "expected a whole number (" + unit + ")");
        const auto v = n.value<int64_t>();
        if (!v) fail(key, "expected a whole number (" + unit + ")");
        if (*v < minimum || *v > maximum) {
            if (maximum >= INT32_MAX)
                fail(key, "must be a whole number from " + std::to_string(minimum) + " (" + unit + ")");
            fail(key, "must be a whole number from " + std::to_string(minimum) + " to " +
                          std::to_string(maximum) + " (" + unit + ")");
        }
        return int(*v);
    }
    bool boolean(const std::string& key) {
        // Only a boolean node: toml++ would read any whole number as one.
        const toml::node& n = node(key, "true or false");
        if (const auto v = n.template value<bool>(); v && n.is_boolean()) return *v;
        fail(key, "expected true or false");
    }
    std::string text(const std::string& key) {
        if (const auto v = node(key, "a text").template value<std::string>()) return *v;
        fail(key, "expected a text in quotes");
    }
    // Non-empty words separated by single spaces: names that code looks up.
    std::string name(const std::string& key) {
        const std::string s = text(key);
        if (s.empty() || s.front() == ' ' || s.back() == ' ' || s.find("  ") != std::string::npos ||
            s.find_first_of("\t\r\n") != std::string::npos)
            fail(key, "\"" + s + "\" must be words separated by single spaces");
        return s;
    }
    template <int N>
    glm::vec<N, float> vector(const std::string& key, const std::string& unit) {
        return toVector<N>(node(key, unit), key, unit);
    }
    // The same with every element from `lo` to `hi`.
    template <int N>
    glm::vec<N, float> vector(const std::string& key, const std::string& unit, double lo, double hi) {
        const glm::vec<N, float> v = vector<N>(key, unit);
        for (int i = 0; i < N; ++i) checkRange(v[i], key, unit, lo, hi);
        return v;
    }
    // A list of at most `maxCount` [x, y, z], each axis from `lo` to `hi`; a bad element is named by
    // its index ("checkpoints[2]").
    std::vector<glm::vec3> points(const std::string& key, const std::string& unit, glm::vec3 lo, glm::vec3 hi,
                                  size_t maxCount) {
        const toml::array* a = node(key, unit).as_array();
        if (!a) fail(key, "expected a list of [x, y, z] (" + unit + ")");
        if (a->size() > maxCount) fail(key, "holds more than " + std::to_string(maxCount) + " points");
        std::vector<glm::vec3> out;
        for (size_t i = 0; i < a->size(); ++i) {
            const std::string item = key + "[" + std::to_string(i) + "]";
            const glm::vec3 p = toVector<3>((*a)[i], item, unit);
            for (int k = 0; k < 3; ++k) checkRange(p[k], item, unit, lo[k], hi[k]);
            out.push_back(p);
        }
        return out;
    }
    // One [x, y, z], each axis from `lo` to `hi`.
    glm::vec3 point(const std::string& key, const std::string& unit, glm::vec3 lo, glm::vec3 hi) {
        const glm::vec3 p = vector<3>(key, unit);
        for (int k = 0; k < 3; ++k) checkRange(p[k], key, unit, lo[k], hi[k]);
        return p;
    }

    // The fields of a sub-table [key].
    TomlFields table(const std::string& key) {
        const toml::table* t = node(key, "a table").as_table();
        if (!t) fail(key, "expected a table [" + prefix_ + key + "]");
        return TomlFields(*t, prefix_ + key + ".", file_);
    }
    // Calls `read` with the fields of each table of an array of tables [[key]] ("islands[3]."), at
    // most `maxCount` of them, and refuses the fields it did not read.
    template <typename Read>
    void eachTable(const std::string& key, bool required, size_t maxCount, Read read) {
        const toml::node* n = optional(key);
        if (!n) {
            if (required) fail(key, "missing (expected a list of [[" + key + "]] tables)");
            return;
        }
        const toml::array* a = n->as_array();
        if (!a) fail(key, "expected a list of [[" + key + "]] tables");
        if (a->size() > maxCount) fail(key, "holds more than " + std::to_string(maxCount) + " tables");
        for (size_t i = 0; i < a->size(); ++i) {
            const std::string item = key + "[" + std::to_string(i) + "]";
            const toml::table* t = (*a)[i].as_table();
            if (!t) fail(item, "expected a table");
            TomlFields f(*t, prefix_ + item + ".", file_);
            read(f);
            f.refuseUnknown();
        }
    }

    void refuseUnknown() const {
        for (const auto& [key, value] : table_)
            if (!seen_.count(std::string(key.str()))) fail(std::string(key.str()), "unknown field");
    }
    const std::string& prefix() const { return prefix_; }

    // A number as messages show it: "0.25", "1000000", "-360"; seven digits, as a float holds.
    static std::string show(double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.7g", v);
        return text;
    }

  private:
    float toNumber(const toml::node& n, const std::string& key, const std::string& expected) const {
        const auto v = n.value<double>();
        if (!v || !n.is_number() || !std::isfinite(*v)) fail(key, expected);
        // Finite as a double is not enough: every number is used as a float.
        if (!(std::abs(*v) <= double(std::numeric_limits<float>::max())))
            fail(key, show(*v) + " is too large to be read (" + unit(expected) + ")");
        return float(*v);
    }
    void checkRange(float v, const std::string& key, const std::string& unit, double lo, double hi) const {
        if (!(v >= lo && v <= hi))
            fail(key, show(v) + " is not from " + show(lo) + " to " + show(hi) + " (" + unit + ")");
    }
    // The unit inside an "expected ... (unit)" text.
    static std::string unit(const std::string& expected) {
        const size_t open = expected.rfind('(');
        return open == std::string::npos ? expected : expected.substr(open + 1, expected.size() - open - 2);
    }
    template <int N>
    glm::vec<N, float> toVector(const toml::node& n, const std::string& key, const std::string& unit) const {
        const std::string expected = "expected " + std::to_string(N) + " numbers (" + unit + ")";
        const toml::array* a = n.as_array();
        if (!a || int(a->size()) != N) fail(key, expected);
        glm::vec<N, float> out(0.0f);
        for (int i = 0; i < N; ++i) out[i] = toNumber((*a)[size_t(i)], key, expected);
        return out;
    }

    const toml::table& table_;
    std::string prefix_;
    const std::string& file_;
    std::set<std::string> seen_;
};
