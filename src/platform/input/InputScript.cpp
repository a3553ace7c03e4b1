/*
 * Turns a JSON input script into a list of actions, checking each field as it is read. load reads
 * the file and hands its text to parse, which runs action on each element of "events"; action in
 * turn uses point and the number helpers. Any of them can stop the work through fail, and parse
 * turns that into an error text that names the source and the field. The result is all or nothing:
 * one bad event discards the whole script.
 */
#include "platform/input/InputScript.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Thrown by fail and caught only in parse, so the helpers that can throw it must be called from
// inside parse's second try block.
struct Failure {
    std::string message;
};

[[noreturn]] void fail(const std::string& field, const std::string& what) {
    throw Failure{field + ": " + what};
}

double number(const json& j, const std::string& field) {
    if (!j.is_number()) fail(field, "must be a number");
    return j.get<double>();
}

double nonNegative(const json& j, const std::string& field) {
    const double v = number(j, field);
    if (v < 0.0) fail(field, "must not be negative");
    return v;
}

// Reads a screen position in one of several forms: an object's name, a pair, or an object with
// named fields. If an object mixes forms, "object" wins over "x"/"y", which win over "nx"/"ny".
// Other keys are ignored, which lets a touch keep "hold", "to" and "id" beside its coordinates.
InputScript::Point point(const json& j, const std::string& field) {
    InputScript::Point p;
    if (j.is_string()) {
        p.object = j.get<std::string>();
        if (p.object.empty()) fail(field, "an object name must not be empty");
        return p;
    }
    if (j.is_array()) {
        if (j.size() != 2) fail(field, "a point is [x, y]");
        p.value = {float(number(j[0], field + "[0]")), float(number(j[1], field + "[1]"))};
        return p;
    }
    if (!j.is_object()) fail(field, "must be an object name, [x, y] or {\"x\", \"y\"} / {\"nx\", \"ny\"}");
    // The const operator[] of the JSON library needs an existing key, so lookups here and in
    // action come after a contains test.
    if (j.contains("object")) {
        if (!j["object"].is_string() || j["object"].get<std::string>().empty())
            fail(field + ".object", "must be an object name");
        p.object = j["object"].get<std::string>();
    } else if (j.contains("x") || j.contains("y")) {
        if (!j.contains("x") || !j.contains("y")) fail(field, "needs both \"x\" and \"y\"");
        p.value = {float(number(j["x"], field + ".x")), float(number(j["y"], field + ".y"))};
    } else if (j.contains("nx") || j.contains("ny")) {
        if (!j.contains("nx") || !j.contains("ny")) fail(field, "needs both \"nx\" and \"ny\"");
        p.value = {float(number(j["nx"], field + ".nx")), float(number(j["ny"], field + ".ny"))};
        // Marks the pair as nx/ny values; the array and x/y forms leave the flag at its default.
        p.fraction = true;
    } else {
        fail(field, "needs \"object\", \"x\" and \"y\", or \"nx\" and \"ny\"");
    }
    return p;
}

InputScript::Action action(const json& e, int index) {
    const std::string at = "events[" + std::to_string(index) + "]";
    if (!e.is_object()) fail(at, "must be an object");
    InputScript::Action a;
    a.index = index;
    if (e.contains("at")) a.at = nonNegative(e["at"], at + ".at");
    if (e.contains("frame")) {
        if (!e["frame"].is_number_integer() || e["frame"].get<int>() < 1)
            fail(at + ".frame", "must be a whole number from 1");
        a.frame = e["frame"].get<int>();
    }
    // Whether a field was given is judged from its value, so this relies on the defaults being a
    // negative time and a frame below 1. Both given compares true with true and neither compares
    // false with false; both cases fail.
    if ((a.at >= 0.0) == (a.frame >= 1)) fail(at, "needs exactly one of \"at\" (seconds) or \"frame\"");

    int kinds = 0;
    // contains adds 0 or 1, so an event with both "tap" and "key" counts 2 and is rejected. The
    // branches below depend on exactly one being present.
    for (const char* k : {"touch", "tap", "key", "tilt", "gyro", "recentre"}) kinds += e.contains(k);
    if (kinds != 1)
        fail(at, "needs exactly one of \"touch\", \"tap\", \"key\", \"tilt\", \"gyro\", \"recentre\"");

    if (e.contains("touch") || e.contains("tap")) {
        // A tap becomes the same kind of action as a touch; the name differs only in error
        // messages.
        const std::string f = at + (e.contains("touch") ? ".touch" : ".tap");
        const json& t = e.contains("touch") ? e["touch"] : e["tap"];
        a.kind = InputScript::Action::Kind::Touch;
        a.from = point(t, f);
        // Only the object form can carry options; a plain name or [x, y] keeps the action's
        // defaults.
        if (t.is_object()) {
            if (t.contains("hold")) a.hold = nonNegative(t["hold"], f + ".hold");
            if (t.contains("to")) a.to = point(t["to"], f + ".to");
            if (t.contains("id")) {
                if (!t["id"].is_number_integer() || t["id"].get<int>() < 0)
                    fail(f + ".id", "must be a whole number from 0");
                a.touchId = t["id"].get<int>();
            }
        }
    } else if (e.contains("key")) {
        const json& k = e["key"];
        const std::string f = at + ".key";
        std::string name;
        if (k.is_string()) {
            name = k.get<std::string>();
        } else if (k.is_object() && k.contains("name") && k["name"].is_string()) {
            name = k["name"].get<std::string>();
            if (k.contains("hold")) a.hold = nonNegative(k["hold"], f + ".hold");
        } else {
            fail(f, "must be a key name or {\"name\", \"hold\"}");
        }
        a.kind = InputScript::Action::Kind::Key;
        a.key = KeyCodes::fromName(name);
        // fromName's None result means an unknown name, so a script cannot ask for that key.
        if (a.key == KeyCode::None) fail(f, "unknown key \"" + name + "\"");
    } else if (e.contains("tilt")) {
        const json& t = e["tilt"];
        const std::string f = at + ".tilt";
        if (!t.is_object()) fail(f, "must be {\"roll\", \"pitch\", \"over\"}");
        a.kind = InputScript::Action::Kind::Tilt;
        if (t.contains("roll")) a.roll = float(number(t["roll"], f + ".roll"));
        if (t.contains("pitch")) a.pitch = float(number(t["pitch"], f + ".pitch"));
        if (t.contains("over")) a.over = nonNegative(t["over"], f + ".over");
    } else if (e.contains("gyro")) {
        if (!e["gyro"].is_boolean()) fail(at + ".gyro", "must be true or false");
        a.kind = InputScript::Action::Kind::Gyro;
        a.gyroOn = e["gyro"].get<bool>();
    } else {
        // Only "recentre" is left here. Its value is not read; the key's presence is enough.
        a.kind = InputScript::Action::Kind::Recentre;
    }
    return a;
}

}  // namespace

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open the input script";
        return std::nullopt;
    }
    std::stringstream text;
    // An empty file yields an empty text, which parse then reports as invalid JSON.
    text << in.rdbuf();
    return parse(text.str(), path, error);
}

std::optional<InputScript> InputScript::parse(const std::string& text, const std::string& sourceName,
                                              std::string& error) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        error = sourceName + ": not valid JSON (" + e.what() + ")";
        return std::nullopt;
    }
    InputScript script;
    try {
        // The tests run in this order because "events" may only be looked up once the root is
        // known to be an object that has it. An empty array passes and gives a script without
        // actions.
        if (!root.is_object() || !root.contains("events") || !root["events"].is_array())
            fail("events", "the file must be an object with an \"events\" array");
        int index = 0;
        // Actions stay in file order, not sorted by time, and the index counts from 0 to match the
        // "events[0]" style of the messages.
        for (const json& e : root["events"]) script.actions_.push_back(action(e, index++));
    } catch (const Failure& f) {
        error = sourceName + ": " + f.message;
        return std::nullopt;
    }
    return script;
}
