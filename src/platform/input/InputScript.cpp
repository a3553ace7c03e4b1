/*
 * Turns the JSON text of an input script into a list of checked actions, or into one error message
 * that names the source and, where it is known, the field at fault. ScriptReader first builds the
 * document and catches broken syntax and unreadable numbers. Then action checks each entry of
 * "events" through small helpers that throw a Failure. parse catches it, so the first mistake ends
 * the work and no partial script is returned.
 */
#include "platform/input/InputScript.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Carries a message from a check up to parse. It has no base class, so a handler for
// std::exception would not catch it.
struct Failure {
    std::string message;
};

// Never returns, so the code after a failed check can rely on the check having passed.
[[noreturn]] void fail(const std::string& field, const std::string& what) {
    throw Failure{field + ": " + what};
}

// Ranges the game can use: seconds of a run (11.6 days), pixels and fractions of a screen far past
// its edges, a device's roll and pitch, and touch ids.
constexpr double kLongestSeconds = 1e6;
constexpr double kFarthestPixel = 1e6;
constexpr double kFarthestFraction = 100.0;
constexpr double kMostDegrees = 180.0;
// This limit and the next fit an int, which lets whole narrow a checked value without loss.
constexpr int64_t kLastFrame = INT32_MAX;
constexpr int64_t kLastTouchId = INT32_MAX;

// Formats a number for a message with up to ten significant digits and no trailing zeros: 1e6
// becomes "1000000" and 0.5 stays "0.5".
std::string shown(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

double number(const json& j, const std::string& field, double lo, double hi) {
    if (!j.is_number()) fail(field, "must be a number");
    const double v = j.get<double>();
    // Asks whether the value is inside and negates that, so a NaN, which fails both comparisons,
    // is refused too.
    if (!(v >= lo && v <= hi)) {
        // A hold of -2 gets this plainer message; a pixel of 2e6 gets "2000000 is not from
        // -1000000 to 1000000".
        if (v < 0.0 && lo == 0.0) fail(field, "must not be negative");
        fail(field, shown(v) + " is not from " + shown(lo) + " to " + shown(hi));
    }
    return v;
}

double seconds(const json& j, const std::string& field) {
    return number(j, field, 0.0, kLongestSeconds);
}

// A whole number from `lo` to `hi`, checked before it is narrowed to an int.
int whole(const json& j, const std::string& field, int64_t lo, int64_t hi) {
    const std::string range =
        "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    // Goes by how the number is written: 3 is an integer, while 3.0 is read as floating point and
    // refused.
    if (!j.is_number_integer()) fail(field, range);
    // A large unsigned number would wrap as a signed one.
    if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(hi)) fail(field, range);
    const int64_t v = j.get<int64_t>();
    if (v < lo || v > hi) fail(field, range);
    return int(v);
}

// Refuses the fields of `j` that are not in `known`: a misspelt "hodl" must not pass unnoticed.
void onlyFields(const json& j, const std::string& field, std::initializer_list<const char*> known) {
    for (const auto& [key, value] : j.items()) {
        bool ok = false;
        // `key` is a std::string, so this compares the text and not the pointers.
        for (const char* k : known) ok = ok || key == k;
        if (!ok) fail(std::string(field).append(1, '.').append(key), "unknown field");
    }
}

// Reads a place in one of its forms. Unknown fields are left to the caller, because the allowed
// set differs: a touch may also carry "hold", "to" and "id", its target may not. In an object,
// "object" is looked for first, then "x"/"y", then "nx"/"ny".
InputScript::Point point(const json& j, const std::string& field) {
    InputScript::Point p;
    if (j.is_string()) {
        p.object = j.get<std::string>();
        if (p.object.empty()) fail(field, "an object name must not be empty");
        return p;
    }
    if (j.is_array()) {
        if (j.size() != 2) fail(field, "a point is [x, y]");
        p.value = {float(number(j[0], field + "[0]", -kFarthestPixel, kFarthestPixel)),
                   float(number(j[1], field + "[1]", -kFarthestPixel, kFarthestPixel))};
        return p;
    }
    if (!j.is_object()) fail(field, "must be an object name, [x, y] or {\"x\", \"y\"} / {\"nx\", \"ny\"}");
    if (j.contains("object")) {
        if (!j["object"].is_string() || j["object"].get<std::string>().empty())
            fail(field + ".object", "must be an object name");
        p.object = j["object"].get<std::string>();
    } else if (j.contains("x") || j.contains("y")) {
        if (!j.contains("x") || !j.contains("y")) fail(field, "needs both \"x\" and \"y\"");
        p.value = {float(number(j["x"], field + ".x", -kFarthestPixel, kFarthestPixel)),
                   float(number(j["y"], field + ".y", -kFarthestPixel, kFarthestPixel))};
    } else if (j.contains("nx") || j.contains("ny")) {
        if (!j.contains("nx") || !j.contains("ny")) fail(field, "needs both \"nx\" and \"ny\"");
        p.value = {float(number(j["nx"], field + ".nx", -kFarthestFraction, kFarthestFraction)),
                   float(number(j["ny"], field + ".ny", -kFarthestFraction, kFarthestFraction))};
        // Tells the two kinds of numbers apart: {"nx": 0.5, "ny": 0.5} is a share of the screen,
        // while [0.5, 0.5] is in pixels.
        p.fraction = true;
    } else {
        fail(field, "needs \"object\", \"x\" and \"y\", or \"nx\" and \"ny\"");
    }
    return p;
}

// Checks one entry and fills an Action from it. `e` is const, and a const json must not be indexed
// with a key it lacks, so each lookup comes after a test that the field is there.
InputScript::Action action(const json& e, int index) {
    const std::string at = "events[" + std::to_string(index) + "]";
    if (!e.is_object()) fail(at, "must be an object");
    InputScript::Action a;
    a.index = index;
    onlyFields(e, at, {"at", "frame", "touch", "tap", "key", "tilt", "gyro", "recentre"});
    if (e.contains("at")) a.at = seconds(e["at"], at + ".at");
    if (e.contains("frame")) a.frame = whole(e["frame"], at + ".frame", 1, kLastFrame);
    // Equal sides mean that both fields were given or neither was. This works only while a new
    // Action starts with `at` below 0 and `frame` below 1, since the checks above let through
    // nothing lower than 0 and 1.
    if ((a.at >= 0.0) == (a.frame >= 1)) fail(at, "needs exactly one of \"at\" (seconds) or \"frame\"");

    int kinds = 0;
    // Each field present adds one, whatever its value, so "tap" beside "key" makes 2 and is
    // refused. The last branch below relies on this: with the other kinds ruled out, "recentre"
    // must be there.
    for (const char* k : {"touch", "tap", "key", "tilt", "gyro", "recentre"}) kinds += e.contains(k);
    if (kinds != 1)
        fail(at, "needs exactly one of \"touch\", \"tap\", \"key\", \"tilt\", \"gyro\", \"recentre\"");

    if (e.contains("touch") || e.contains("tap")) {
        // "touch" and "tap" give the same kind of action; only the field name in the messages
        // differs.
        const std::string f = at + (e.contains("touch") ? ".touch" : ".tap");
        const json& t = e.contains("touch") ? e["touch"] : e["tap"];
        a.kind = InputScript::Action::Kind::Touch;
        a.from = point(t, f);
        // A touch written as a name or [x, y] has no room for further fields, so the Action's
        // defaults for them stay.
        if (t.is_object()) {
            onlyFields(t, f, {"object", "x", "y", "nx", "ny", "hold", "to", "id"});
            if (t.contains("hold")) a.hold = seconds(t["hold"], f + ".hold");
            if (t.contains("to")) {
                a.to = point(t["to"], f + ".to");
                if (t["to"].is_object()) onlyFields(t["to"], f + ".to", {"object", "x", "y", "nx", "ny"});
            }
            if (t.contains("id")) a.touchId = whole(t["id"], f + ".id", 0, kLastTouchId);
        }
    } else if (e.contains("key")) {
        const json& k = e["key"];
        const std::string f = at + ".key";
        std::string name;
        if (k.is_string()) {
            name = k.get<std::string>();
        } else if (k.is_object() && k.contains("name") && k["name"].is_string()) {
            onlyFields(k, f, {"name", "hold"});
            name = k["name"].get<std::string>();
            if (k.contains("hold")) a.hold = seconds(k["hold"], f + ".hold");
        } else {
            fail(f, "must be a key name or {\"name\", \"hold\"}");
        }
        a.kind = InputScript::Action::Kind::Key;
        // None is the answer for an unknown name, so it cannot be used as a key in a script.
        a.key = KeyCodes::fromName(name);
        if (a.key == KeyCode::None) fail(f, "unknown key \"" + name + "\"");
    } else if (e.contains("tilt")) {
        const json& t = e["tilt"];
        const std::string f = at + ".tilt";
        if (!t.is_object()) fail(f, "must be {\"roll\", \"pitch\", \"over\"}");
        onlyFields(t, f, {"roll", "pitch", "over"});
        a.kind = InputScript::Action::Kind::Tilt;
        // Each field is optional, and one left out keeps the Action's default.
        if (t.contains("roll")) a.roll = float(number(t["roll"], f + ".roll", -kMostDegrees, kMostDegrees));
        if (t.contains("pitch"))
            a.pitch = float(number(t["pitch"], f + ".pitch", -kMostDegrees, kMostDegrees));
        if (t.contains("over")) a.over = seconds(t["over"], f + ".over");
    } else if (e.contains("gyro")) {
        if (!e["gyro"].is_boolean()) fail(at + ".gyro", "must be true or false");
        a.kind = InputScript::Action::Kind::Gyro;
        a.gyroOn = e["gyro"].get<bool>();
    } else {
        // Only `true` has a meaning; `false` or anything else is a mistake in the script.
        if (e["recentre"] != json(true)) fail(at + ".recentre", "must be true");
        a.kind = InputScript::Action::Kind::Recentre;
    }
    return a;
}

// Builds the document as nlohmann's own reader does, and keeps track of where it is, so a value it
// cannot read (a number beyond a double's range, 1e400) is named by its field like every other error.
// Each value is placed in constant time (a reader with a callback rescans the parent for each object).
class ScriptReader {
  public:
    // Fills `root` in place and keeps a reference to it, so `root` must outlive the reader.
    explicit ScriptReader(json& root) : root_(root) {}

    // json::sax_parse calls these handlers by name as it meets each item. Returning true lets it
    // go on.
    bool null() { return value(nullptr); }
    bool boolean(bool v) { return value(v); }
    bool number_integer(json::number_integer_t v) { return value(v); }
    bool number_unsigned(json::number_unsigned_t v) { return value(v); }
    bool number_float(json::number_float_t v, const std::string&) { return value(v); }
    bool string(std::string& v) { return value(std::move(v)); }
    bool binary(json::binary_t& v) { return value(json::binary(std::move(v))); }
    bool start_object(std::size_t) {
        // The container is placed empty, then filled through the stored pointer as its contents
        // arrive.
        levels_.push_back({place(json::object()), false, 0, ""});
        return true;
    }
    bool key(std::string& k) {
        // The key comes before its value: place uses it to store the value and where() to name it.
        levels_.back().key = k;
        return true;
    }
    bool end_object() { return end(); }
    bool start_array(std::size_t) {
        levels_.push_back({place(json::array()), true, 0, ""});
        return true;
    }
    bool end_array() { return end(); }
    bool parse_error(std::size_t, const std::string&, const json::exception& e) {
        const std::string field = where();
        // 406: a number too large for a double.
        if (e.id == 406)
            error_ = (field.empty() ? "" : field + ": ") + "a number out of range (" + e.what() + ")";
        else
            error_ = std::string("not valid JSON (") + e.what() + ")";
        // Stops the reader; parse then takes the message from error().
        return false;
    }

    const std::string& error() const { return error_; }

  private:
    struct Level {
        // Points into the tree under root_. It stays valid while the level is open, because the
        // parent gets no new element, which could move its contents, until this level has ended.
        json* node;
        bool array;
        size_t index;     // elements of an array so far
        std::string key;  // an object's current key
    };
    json* place(json v) {
        // With no container open, this is the outermost value of the document.
        if (levels_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Level& l = levels_.back();
        if (l.array) {
            l.node->push_back(std::move(v));
            return &l.node->back();
        }
        // Creates the member or finds the one already there, so for a repeated key the last value
        // counts.
        json& slot = (*l.node)[l.key];
        slot = std::move(v);
        return &slot;
    }
    bool value(json v) {
        // A plain value is complete once placed, so the index moves on at once. An object or array
        // moves its parent's index only in end().
        place(std::move(v));
        next();
        return true;
    }
    bool end() {
        // The level must go first, so that next() counts the finished container in its parent and
        // not in itself.
        levels_.pop_back();
        next();
        return true;
    }
    void next() {
        if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
    }
    // "events[3].touch.x"
    std::string where() const {
        // Each open level adds one piece, from the outside in: "events" from the root object,
        // "[3]" from the array after three finished elements, then ".touch" and ".x".
        std::string out;
        for (const Level& l : levels_) {
            if (l.array) {
                out += '[';
                out += std::to_string(l.index);
                out += ']';
            } else {
                if (!out.empty()) out += '.';
                out += l.key;
            }
        }
        return out;
    }

    json& root_;
    // The containers still open, outermost first; the last one receives the next value.
    std::vector<Level> levels_;
    std::string error_;
};

}  // namespace

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open the input script";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The path also serves as the source name at the front of each message.
    return parse(text.str(), path, error);
}

// Writes `error` only on failure, and returns a script only when every entry has passed.
std::optional<InputScript> InputScript::parse(const std::string& text, const std::string& sourceName,
                                              std::string& error) {
    json root;
    ScriptReader reader(root);
    if (!json::sax_parse(text, &reader)) {
        error = sourceName + ": " + reader.error();
        return std::nullopt;
    }
    InputScript script;
    try {
        if (!root.is_object() || !root.contains("events") || !root["events"].is_array())
            fail("events", "the file must be an object with an \"events\" array");
        int index = 0;
        // Entries keep the order of the file, and the index counts from 0, as in "events[0]".
        for (const json& e : root["events"]) script.actions_.push_back(action(e, index++));
    } catch (const Failure& f) {
        error = sourceName + ": " + f.message;
        return std::nullopt;
    }
    return script;
}
