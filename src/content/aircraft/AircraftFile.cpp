/*
 * Turns the text of one aircraft file into an AircraftData, or stops with an error at a value that
 * breaks a rule. load fetches the text and hands it to parse, which takes the format and name
 * first and then one table after another. For each table it opens a Fields on it, reads the
 * members with their units and limits, and ends with refuseUnknown. The helpers cover what a
 * single number cannot express: boxes, colours and the kind of engine. No state is kept between
 * calls.
 */
#include "content/aircraft/AircraftFile.h"

#include "platform/datafile/TomlFields.h"

namespace {

using Fields = TomlFields<AircraftDataError>;

// What the flight model can use (src/content/aircraft/README.md lists them): far past every aircraft
// in the game, and small enough that no force, torque or speed it makes overflows a float.
constexpr double kLargest = 200.0;      // m: the aircraft's frame, colliders and wheels
constexpr double kHeaviest = 2.0e6;     // kg
// Even the heaviest body at the fastest speed leaves ample room: 2.0e6 * 1000 * 1000 is 2.0e12,
// while a float reaches about 3.4e38.
constexpr double kFastest = 1000.0;     // m/s
constexpr double kTorqueScale = 1.0e5;  // control torque scales (N*m per unit of speed factor)
constexpr size_t kMostParts = 32, kMostWheels = 16;

AircraftBox readBox(Fields& f) {
    AircraftBox b;
    b.center = f.vector<3>("center", "m", -kLargest, kLargest);
    b.size = f.vector<3>("size", "m", 0.0, kLargest);
    // The limits above start at 0.0, so a flat box has to be caught here. The negated test also
    // refuses a NaN, for which both > and <= are false.
    for (int i = 0; i < 3; ++i)
        if (!(b.size[i] > 0.0f)) f.fail("size", "every extent must be above 0 (m)");
    return b;
}

// For a box with a table of its own. refuseUnknown comes after readBox because a field counts as
// known once it has been asked for; a new box field therefore belongs in readBox.
AircraftBox box(Fields& parent, const std::string& key) {
    Fields t = parent.table(key);
    const AircraftBox b = readBox(t);
    t.refuseUnknown();
    return b;
}

// The order of the list matters to users of the data: AircraftRig takes parts[0] as the wing, for
// the wing-tip trails, the chase distance and the range of the engine sound.
std::vector<AircraftBox> boxes(Fields& parent, const std::string& key) {
    std::vector<AircraftBox> out;
    parent.eachTable(key, true, kMostParts, [&](Fields& f) { out.push_back(readBox(f)); });
    return out;
}

glm::vec3 colour(Fields& f, const std::string& key) {
    const glm::vec3 c = f.vector<3>(key, "linear RGB 0..1");
    for (int i = 0; i < 3; ++i)
        if (!(c[i] >= 0.0f && c[i] <= 1.0f)) f.fail(key, "every channel must be from 0 to 1 (linear RGB)");
    return c;
}

// The match is exact, so "WingJets" is refused where "wingJets" is read. A new kind needs its line
// here and its name in the message. No return follows fail, so it has to leave by throwing.
AircraftStyle::Engines engines(Fields& f, const std::string& key) {
    using E = AircraftStyle::Engines;
    const std::string s = f.text(key);
    if (s == "noseProp") return E::NoseProp;
    if (s == "wingProps") return E::WingProps;
    if (s == "wingJets") return E::WingJets;
    if (s == "topJets") return E::TopJets;
    if (s == "fighterJets") return E::FighterJets;
    f.fail(key, "\"" + s + "\" is none of noseProp, wingProps, wingJets, topJets, fighterJets");
}

}  // namespace

AircraftData AircraftFile::load(const std::string& path) {
    return parse(Fields::readFile(path), path);
}

AircraftData AircraftFile::parse(const std::string& text, const std::string& path) {
    const toml::table root = Fields::parse(text, path);
    AircraftData d;
    d.file = path;
    Fields top(root, "", d.file);
    // Checked before all other fields, so a file of another format is reported as such and not by
    // some field that differs. With kFormat 1, a file saying 2 gets "this game reads format 1, the
    // file has 2".
    d.format = top.integer("format", "file format version");
    if (d.format != kFormat)
        top.fail("format", "this game reads format " + std::to_string(kFormat) + ", the file has " +
                               std::to_string(d.format));
    d.name = top.text("name");
    if (d.name.empty()) top.fail("name", "must not be empty");

    {
        Fields t = top.table("body");
        d.mass = t.positive("mass", "kg", kHeaviest);
        d.drag = t.nonNegative("drag", "1/s", 100.0);
        d.angularDrag = t.nonNegative("angularDrag", "1/s", 100.0);
        d.inertia = t.vector<3>("inertia", "kg*m^2", 0.0, 1.0e11);
        // A turning body's angular acceleration is torque divided by the moment, so a zero on any
        // axis has no usable result.
        for (int i = 0; i < 3; ++i)
            if (!(d.inertia[i] > 0.0f)) t.fail("inertia", "every moment must be above 0 (kg*m^2)");
        d.centerOfMass = t.vector<3>("centerOfMass", "m", -kLargest, kLargest);
        t.refuseUnknown();
    }
    {
        Fields t = top.table("colliders");
        d.fuselage = box(t, "fuselage");
        d.gearVolume = box(t, "gearVolume");
        d.parts = boxes(t, "parts");
        t.refuseUnknown();
    }
    {
        Fields t = top.table("gear");
        d.wheels.hasLandingGear = t.boolean("hasLandingGear");
        d.wheels.wheelRoationMaxAngle = t.nonNegative("wheelRoationMaxAngle", "degrees", 90.0);
        d.noseWheel = t.vector<3>("noseWheel", "m", -kLargest, kLargest);
        // The two corner vectors bound each coordinate to -200..200 m. The limit of 16 counts main
        // wheels only, as the nose wheel is read by itself.
        d.mainWheels = t.points("mainWheels", "m", glm::vec3(-kLargest), glm::vec3(kLargest), kMostWheels);
        if (d.mainWheels.empty()) t.fail("mainWheels", "needs at least one wheel");
        d.wheelRadius = t.positive("wheelRadius", "m", 10.0);
        d.wheelMass = t.positive("wheelMass", "kg", 1.0e5);
        d.suspensionSpring = t.positive("suspensionSpring", "N/m", 1.0e10);
        d.suspensionDamper = t.nonNegative("suspensionDamper", "N*s/m", 1.0e10);
        t.refuseUnknown();
    }
    {
        Fields t = top.table("controls");
        d.controls.rudderSensitivity =
            t.number("rudderSensitivity", "torque scale", -kTorqueScale, kTorqueScale);
        d.controls.rollSensitivity = t.number("rollSensitivity", "torque scale", -kTorqueScale, kTorqueScale);
        d.controls.pitchSensitivity =
            t.number("pitchSensitivity", "torque scale", -kTorqueScale, kTorqueScale);
        d.controls.rollToRudderConvention = t.number("rollToRudderConvention", "factor", -10.0, 10.0);
        t.refuseUnknown();
    }
    {
        Fields t = top.table("drag");
        d.dragSettings.baseDragMultiplier = t.nonNegative("baseDragMultiplier", "per kg", 1.0);
        d.dragSettings.groundDragMultiplier = t.nonNegative("groundDragMultiplier", "factor", 100.0);
        d.dragSettings.landingGearDragMultiplier =
            t.nonNegative("landingGearDragMultiplier", "factor", 100.0);
        d.dragSettings.flapsDragMultiplier = t.nonNegative("flapsDragMultiplier", "factor", 100.0);
        t.refuseUnknown();
    }
    {
        Fields t = top.table("lift");
        d.liftSettings.flapsLiftParameter = t.number("flapsLiftParameter", "times the weight", -10.0, 10.0);
        d.liftSettings.velocityLiftParameter =
            t.number("velocityLiftParameter", "times the weight", -10.0, 10.0);
        d.liftSettings.velocityRangeForLift = t.vector<2>("velocityRangeForLift", "m/s", 0.0, kFastest);
        const glm::vec2 r = d.liftSettings.velocityRangeForLift;
        // Both ends are checked together: 20 and 60 pass, while 0 and 60 fail on the start and 60
        // and 60 fail because the range has no width.
        if (!(r.x > 0.0f && r.y > r.x)) t.fail("velocityRangeForLift", "needs 0 < start < full (m/s)");
        t.refuseUnknown();
    }
    {
        Fields t = top.table("speed");
        d.speedSettings.maxVelocity = t.positive("maxVelocity", "m/s", kFastest);
        d.speedSettings.maxTerrainSpeed = t.positive("maxTerrainSpeed", "m/s", kFastest);
        d.speedSettings.maxRunwaySpeed = t.positive("maxRunwaySpeed", "m/s", kFastest);
        d.speedSettings.maxCollisionSpeed = t.positive("maxCollisionSpeed", "m/s", kFastest);
        d.speedSettings.maxFallVerticalSpeed = t.positive("maxFallVerticalSpeed", "m/s", kFastest);
        t.refuseUnknown();
    }
    {
        Fields t = top.table("engine");
        d.maxThrust = t.integer("maxThrust", "kN", 1, 100000);
        d.wheelTorqueThrust = t.nonNegative("wheelTorqueThrust", "N*m per kg", 100.0);
        d.maxHeight = t.positive("maxHeight", "m", 20000.0);
        d.brakeForce = t.nonNegative("brakeForce", "N*m per kg", 1000.0);
        d.afterburnerMinForward = t.nonNegative("afterburnerMinForward", "throttle 0..1, 0 for none", 1.0);
        t.refuseUnknown();
    }
    {
        Fields t = top.table("effects");
        // The position carries the meaning: entry 0 is the water impact and entry 1 the other
        // crash, so swapping the two reads would swap the effects.
        d.destroyEffects = {t.text("waterCrash"), t.text("crash")};
        t.refuseUnknown();
    }
    {
        Fields t = top.table("envelope");
        AircraftEnvelope& e = d.envelope;
        e.liftoffSpeed = t.positive("liftoffSpeed", "m/s", kFastest);
        e.takeoffRoll = t.positive("takeoffRoll", "m", 1.0e5);
        e.climbRate = t.positive("climbRate", "m/s", kFastest);
        e.topSpeed = t.positive("topSpeed", "m/s", kFastest);
        e.rollRate = t.positive("rollRate", "deg/s", 3600.0);
        e.approachSpeed = t.positive("approachSpeed", "m/s", kFastest);
        e.touchdownSpeed = t.positive("touchdownSpeed", "m/s", kFastest);
        e.landingRoll = t.positive("landingRoll", "m", 1.0e5);
        e.runwayLength = t.positive("runwayLength", "m", 1.0e5);
        e.stopDistance = t.positive("stopDistance", "m", 1.0e5);
        t.refuseUnknown();
    }
    {
        Fields t = top.table("look");
        AircraftStyle& s = d.style;
        s.engines = engines(t, "engines");
        s.engineCount = t.integer("engineCount", "engines", 1);
        // The propeller fields are read whatever the engines are, so a jet's file also has to give
        // blades, contraRotating and propellerRadius.
        s.blades = t.integer("blades", "per propeller", 2);
        s.contraRotating = t.boolean("contraRotating");
        s.propellerRadius = t.positive("propellerRadius", "m");
        s.taper = t.positive("taper", "tip chord / root chord");
        s.sweep = t.number("sweep", "degrees");
        s.dihedral = t.number("dihedral", "degrees");
        s.delta = t.boolean("delta");
        s.twinFins = t.boolean("twinFins");
        s.hull = t.boolean("hull");
        s.cabinWindows = t.boolean("cabinWindows");
        s.pointedNose = t.boolean("pointedNose");
        s.doubleDeck = t.boolean("doubleDeck");
        s.base = colour(t, "base");
        s.stripe = colour(t, "stripe");
        s.belly = colour(t, "belly");
        t.refuseUnknown();
    }
    // The landing coach's aim point for this aircraft, when it is not the rules' (big jets aim further).
    if (top.has("landing")) {
        Fields t = top.table("landing");
        // Without the table aimPoint keeps its default of -1, which stands for the rules' own
        // point. A file can't write that marker itself, but it can give 0, the threshold.
        d.aimPoint = t.nonNegative("aimPoint", "m past the threshold", 3000.0);
        t.refuseUnknown();
    }
    // The catalogue row and the autopilot's class are the catalogue's to read and check
    // (progress/VehicleFile); here they only have to be there.
    top.table("catalogue");
    top.table("pilot");
    // This also guards the optional table: a misspelt [landng] is not seen by has("landing"), but
    // is refused here instead of quietly leaving the aim point at its default.
    top.refuseUnknown();
    return d;
}
