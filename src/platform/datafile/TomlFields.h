#pragma once
// Reading a TOML data file field by field, with messages that name the file and the field:
//   "assets/world/world.toml: field 'islands[0].radius': expected a number (m)".
// Every field a reader asks for is remembered, so `refuseUnknown` can refuse the rest: a misspelt name
// must not pass as a default. `Error` is the exception the file's reader raises (built from the
// message); numbers must be finite.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <toml++/toml.h>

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
    // A whole number from `minimum` up to the largest int.
    int integer(const std::string& key, const std::string& unit, int64_t minimum = INT32_MIN) {
        const toml::node& n = node(key, unit);
        const auto v = n.value<int64_t>();
        if (!v || !n.is_integer()) fail(key, "expected a whole number (" + unit + ")");
        if (*v < minimum || *v > INT32_MAX)
            fail(key, "must be a whole number from " + std::to_string(minimum) + " (" + unit + ")");
        return int(*v);
    }
    bool boolean(const std::string& key) {
        if (const auto v = node(key, "true or false").template value<bool>()) return *v;
        fail(key, "expected true or false");
    }
    std::string text(const std::string& key) {
        if (const auto v = node(key, "a text").template value<std::string>()) return *v;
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
    glm::vec<N, float> vector(const std::string& key, const std::string& unit) {
        return toVector<N>(node(key, unit), key, unit);
    }
    // A list of [x, y, z]; a bad element is named by its index ("checkpoints[2]").
    std::vector<glm::vec3> points(const std::string& key, const std::string& unit) {
        const toml::array* a = node(key, unit).as_array();
        if (!a) fail(key, "expected a list of [x, y, z] (" + unit + ")");
        std::vector<glm::vec3> out;
        for (size_t i = 0; i < a->size(); ++i)
            out.push_back(toVector<3>((*a)[i], key + "[" + std::to_string(i) + "]", unit));
        return out;
    }

    // The fields of a sub-table [key].
    TomlFields table(const std::string& key) {
        const toml::table* t = node(key, "a table").as_table();
        if (!t) fail(key, "expected a table [" + prefix_ + key + "]");
        return TomlFields(*t, prefix_ + key + ".", file_);
    }
    // Calls `read` with the fields of each table of an array of tables [[key]] ("islands[3]."), and
    // refuses the fields it did not read.
    template <typename Read>
    void eachTable(const std::string& key, bool required, Read read) {
        const toml::node* n = optional(key);
        if (!n) {
            if (required) fail(key, "missing (expected a list of [[" + key + "]] tables)");
            return;
        }
        const toml::array* a = n->as_array();
        if (!a) fail(key, "expected a list of [[" + key + "]] tables");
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

  private:
    float toNumber(const toml::node& n, const std::string& key, const std::string& expected) const {
        const auto v = n.value<double>();
        if (!v || !n.is_number() || !std::isfinite(*v)) fail(key, expected);
        return float(*v);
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
