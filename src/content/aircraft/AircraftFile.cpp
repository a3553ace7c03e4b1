#include "content/aircraft/AircraftFile.h"

#include "platform/datafile/TomlFields.h"

namespace {

using Fields = TomlFields<AircraftDataError>;

AircraftBox readBox(Fields& f) {
    AircraftBox b;
    b.center = f.vector<3>("center", "m");
    b.size = f.vector<3>("size", "m");
    for (int i = 0; i < 3; ++i)
        if (!(b.size[i] > 0.0f)) f.fail("size", "every extent must be above 0 (m)");
    return b;
}

AircraftBox box(Fields& parent, const std::string& key) {
    Fields t = parent.table(key);
    const AircraftBox b = readBox(t);
    t.refuseUnknown();
    return b;
}

std::vector<AircraftBox> boxes(Fields& parent, const std::string& key) {
    std::vector<AircraftBox> out;
    parent.eachTable(key, true, [&](Fields& f) { out.push_back(readBox(f)); });
    return out;
}

glm::vec3 colour(Fields& f, const std::string& key) {
    const glm::vec3 c = f.vector<3>(key, "linear RGB 0..1");
    for (int i = 0; i < 3; ++i)
        if (!(c[i] >= 0.0f && c[i] <= 1.0f)) f.fail(key, "every channel must be from 0 to 1 (linear RGB)");
    return c;
}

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
    d.format = top.integer("format", "file format version");
    if (d.format != kFormat)
        top.fail("format", "this game reads format " + std::to_string(kFormat) + ", the file has " +
                               std::to_string(d.format));
    d.name = top.text("name");
    if (d.name.empty()) top.fail("name", "must not be empty");

    {
        Fields t = top.table("body");
        d.mass = t.positive("mass", "kg");
        d.drag = t.nonNegative("drag", "1/s");
        d.angularDrag = t.nonNegative("angularDrag", "1/s");
        d.inertia = t.vector<3>("inertia", "kg*m^2");
        for (int i = 0; i < 3; ++i)
            if (!(d.inertia[i] > 0.0f)) t.fail("inertia", "every moment must be above 0 (kg*m^2)");
        d.centerOfMass = t.vector<3>("centerOfMass", "m");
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
        d.wheels.wheelRoationMaxAngle = t.nonNegative("wheelRoationMaxAngle", "degrees");
        d.noseWheel = t.vector<3>("noseWheel", "m");
        d.mainWheels = t.points("mainWheels", "m");
        if (d.mainWheels.empty()) t.fail("mainWheels", "needs at least one wheel");
        d.wheelRadius = t.positive("wheelRadius", "m");
        d.wheelMass = t.positive("wheelMass", "kg");
        d.suspensionSpring = t.positive("suspensionSpring", "N/m");
        d.suspensionDamper = t.nonNegative("suspensionDamper", "N*s/m");
        t.refuseUnknown();
    }
    {
        Fields t = top.table("controls");
        d.controls.rudderSensitivity = t.number("rudderSensitivity", "torque scale");
        d.controls.rollSensitivity = t.number("rollSensitivity", "torque scale");
        d.controls.pitchSensitivity = t.number("pitchSensitivity", "torque scale");
        d.controls.rollToRudderConvention = t.number("rollToRudderConvention", "factor");
        t.refuseUnknown();
    }
    {
        Fields t = top.table("drag");
        d.dragSettings.baseDragMultiplier = t.nonNegative("baseDragMultiplier", "per kg");
        d.dragSettings.groundDragMultiplier = t.nonNegative("groundDragMultiplier", "factor");
        d.dragSettings.landingGearDragMultiplier = t.nonNegative("landingGearDragMultiplier", "factor");
        d.dragSettings.flapsDragMultiplier = t.nonNegative("flapsDragMultiplier", "factor");
        t.refuseUnknown();
    }
    {
        Fields t = top.table("lift");
        d.liftSettings.flapsLiftParameter = t.number("flapsLiftParameter", "times the weight");
        d.liftSettings.velocityLiftParameter = t.number("velocityLiftParameter", "times the weight");
        d.liftSettings.velocityRangeForLift = t.vector<2>("velocityRangeForLift", "m/s");
        const glm::vec2 r = d.liftSettings.velocityRangeForLift;
        if (!(r.x > 0.0f && r.y > r.x)) t.fail("velocityRangeForLift", "needs 0 < start < full (m/s)");
        t.refuseUnknown();
    }
    {
        Fields t = top.table("speed");
        d.speedSettings.maxVelocity = t.positive("maxVelocity", "m/s");
        d.speedSettings.maxTerrainSpeed = t.positive("maxTerrainSpeed", "m/s");
        d.speedSettings.maxRunwaySpeed = t.positive("maxRunwaySpeed", "m/s");
        d.speedSettings.maxCollisionSpeed = t.positive("maxCollisionSpeed", "m/s");
        d.speedSettings.maxFallVerticalSpeed = t.positive("maxFallVerticalSpeed", "m/s");
        t.refuseUnknown();
    }
    {
        Fields t = top.table("engine");
        d.maxThrust = t.integer("maxThrust", "kN");
        if (d.maxThrust <= 0) t.fail("maxThrust", "must be above 0 (kN)");
        d.wheelTorqueThrust = t.nonNegative("wheelTorqueThrust", "N*m per kg");
        d.maxHeight = t.positive("maxHeight", "m");
        d.brakeForce = t.nonNegative("brakeForce", "N*m per kg");
        d.afterburnerMinForward = t.nonNegative("afterburnerMinForward", "throttle 0..1, 0 for none");
        t.refuseUnknown();
    }
    {
        Fields t = top.table("effects");
        d.destroyEffects = {t.text("waterCrash"), t.text("crash")};
        t.refuseUnknown();
    }
    {
        Fields t = top.table("envelope");
        AircraftEnvelope& e = d.envelope;
        e.liftoffSpeed = t.positive("liftoffSpeed", "m/s");
        e.takeoffRoll = t.positive("takeoffRoll", "m");
        e.climbRate = t.positive("climbRate", "m/s");
        e.topSpeed = t.positive("topSpeed", "m/s");
        e.rollRate = t.positive("rollRate", "deg/s");
        e.approachSpeed = t.positive("approachSpeed", "m/s");
        e.touchdownSpeed = t.positive("touchdownSpeed", "m/s");
        e.landingRoll = t.positive("landingRoll", "m");
        e.runwayLength = t.positive("runwayLength", "m");
        e.stopDistance = t.positive("stopDistance", "m");
        t.refuseUnknown();
    }
    {
        Fields t = top.table("look");
        AircraftStyle& s = d.style;
        s.engines = engines(t, "engines");
        s.engineCount = t.integer("engineCount", "engines", 1);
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
    // The catalogue row and the autopilot's class are the catalogue's to read and check
    // (progress/VehicleFile); here they only have to be there.
    top.table("catalogue");
    top.table("pilot");
    top.refuseUnknown();
    return d;
}
