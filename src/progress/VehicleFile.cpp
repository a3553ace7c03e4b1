/*
 * Turns an aircraft's TOML text into a Vehicle, checking fields as it reads them. load() hands the
 * file's text to parse(), which fills the catalogue fields first and the pilot class second. A bad
 * field ends the parse with an exception, so the caller never gets a half-filled Vehicle.
 */
#include "progress/VehicleFile.h"

#include "platform/datafile/TomlFields.h"

namespace {
using Fields = TomlFields<VehicleDataError>;

float rating(Fields& f, const std::string& key) {
    const float v = f.number(key, "rating 0..1");
    // The range test is negated so that NaN, for which both comparisons are false, is refused too.
    if (!(v >= 0.0f && v <= 1.0f)) f.fail(key, "must be from 0 to 1 (rating)");
    return v;
}
}  // namespace

Vehicle VehicleFile::load(const std::string& path) {
    return parse(Fields::readFile(path), path);
}

Vehicle VehicleFile::parse(const std::string& text, const std::string& path) {
    const toml::table root = Fields::parse(text, path);
    // The top level gets no refuseUnknown(), because the same file holds the tables that
    // AircraftFile reads.
    Fields top(root, "", path);
    const std::string name = top.name("name");

    Fields c = top.table("catalogue");
    // The upper bound depends on how many aircraft files there are, so Vehicles checks it.
    const int id = c.integer("id", "place in the hangar, 0 first", 0);
    const int price = c.integer("price", "dollars", 0);
    const int hours = c.integer("hoursToUnlock", "hours", 0);
    const float engine = rating(c, "engine");
    const float speed = rating(c, "speed");
    const float brakes = rating(c, "brakes");
    const float controls = rating(c, "controls");
    Vehicle v(id, name, engine, speed, brakes, controls, price);
    v.file = path;
    v.hoursToUnlock = hours;
    v.contractValueMultipier = c.positive("contractValueMultiplier", "factor");
    v.achievementName = c.name("achievement");
    c.refuseUnknown();

    Fields p = top.table("pilot");
    const std::string kind = p.text("class");
    const auto k = PilotClass::kindNamed(kind);
    if (!k) p.fail("class", "\"" + kind + "\" is none of light, airliner, strongAirliner, bigJet, fighter");
    // This relies on fail() throwing, since an empty k must not be dereferenced.
    v.pilot.kind = *k;
    v.pilot.maxBank = p.positive("maxBank", "degrees");
    if (v.pilot.maxBank > 90.0f) p.fail("maxBank", "must be 90 or less (degrees)");
    v.pilot.maxLoad = p.positive("maxLoad", "g");
    v.pilot.climbAngle = p.nonNegative("climbAngle", "degrees");
    v.pilot.diveAngle = p.nonNegative("diveAngle", "degrees");
    v.pilot.clearance = p.nonNegative("clearance", "m");
    p.refuseUnknown();
    return v;
}
