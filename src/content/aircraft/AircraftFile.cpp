#include "content/aircraft/AircraftFile.h"

#include <fstream>
#include <set>
#include <sstream>

#include <toml++/toml.h>

namespace {

// Reads fields of one table and remembers which it read, so that the rest can be refused as unknown.
class Fields {
  public:
    Fields(const toml::table& table, std::string prefix, const std::string& file)
        : table_(table), prefix_(std::move(prefix)), file_(file) {}

    [[noreturn]] void fail(const std::string& key, const std::string& what) const {
        throw AircraftDataError(file_ + ": field '" + prefix_ + key + "': " + what);
    }

    const toml::node& node(const std::string& key, const char* expected) {
        seen_.insert(key);
        const toml::node* n = table_.get(key);
        if (!n) fail(key, std::string("missing (expected ") + expected + ")");
        return *n;
    }

    float number(const std::string& key, const char* unit) {
        const toml::node& n = node(key, unit);
        if (auto v = n.value<double>(); v && n.is_number()) return float(*v);
        fail(key, std::string("expected a number (") + unit + ")");
    }

    float positive(const std::string& key, const char* unit) {
        const float v = number(key, unit);
        if (!(v > 0.0f)) fail(key, std::string("must be above 0 (") + unit + ")");
        return v;
    }

    float nonNegative(const std::string& key, const char* unit) {
        const float v = number(key, unit);
        if (!(v >= 0.0f)) fail(key, std::string("must not be negative (") + unit + ")");
        return v;
    }

    int integer(const std::string& key, const char* unit) {
        const toml::node& n = node(key, unit);
        if (auto v = n.value<int64_t>(); v && n.is_integer()) return int(*v);
        fail(key, std::string("expected a whole number (") + unit + ")");
    }

    bool boolean(const std::string& key) {
        const toml::node& n = node(key, "true or false");
        if (auto v = n.value<bool>()) return *v;
        fail(key, "expected true or false");
    }

    std::string text(const std::string& key) {
        const toml::node& n = node(key, "a text");
        if (auto v = n.value<std::string>()) return *v;
        fail(key, "expected a text in quotes");
    }

    template <int N>
    glm::vec<N, float> vector(const std::string& key, const char* unit) {
        const toml::node& n = node(key, unit);
        const toml::array* a = n.as_array();
        glm::vec<N, float> out(0.0f);
        if (!a || int(a->size()) != N) fail(key, "expected " + std::to_string(N) + " numbers (" + unit + ")");
        for (int i = 0; i < N; ++i) {
            auto v = (*a)[size_t(i)].value<double>();
            if (!v || !(*a)[size_t(i)].is_number())
                fail(key, "expected " + std::to_string(N) + " numbers (" + unit + ")");
            out[i] = float(*v);
        }
        return out;
    }

    std::vector<glm::vec3> vectors(const std::string& key, const char* unit) {
        const toml::node& n = node(key, unit);
        const toml::array* a = n.as_array();
        if (!a) fail(key, std::string("expected a list of [x, y, z] (") + unit + ")");
        std::vector<glm::vec3> out;
        for (size_t i = 0; i < a->size(); ++i) {
            const toml::array* p = (*a)[i].as_array();
            if (!p || p->size() != 3) fail(key, std::string("expected a list of [x, y, z] (") + unit + ")");
            glm::vec3 v;
            for (int k = 0; k < 3; ++k) {
                auto c = (*p)[size_t(k)].value<double>();
                if (!c) fail(key, std::string("expected a list of [x, y, z] (") + unit + ")");
                v[k] = float(*c);
            }
            out.push_back(v);
        }
        return out;
    }

    Fields table(const std::string& key) {
        const toml::node& n = node(key, "a table");
        const toml::table* t = n.as_table();
        if (!t) fail(key, "expected a table [" + prefix_ + key + "]");
        return Fields(*t, prefix_ + key + ".", file_);
    }

    AircraftBox box(const std::string& key) {
        Fields t = table(key);
        AircraftBox b;
        b.center = t.vector<3>("center", "m");
        b.size = t.vector<3>("size", "m");
        for (int i = 0; i < 3; ++i)
            if (!(b.size[i] > 0.0f)) t.fail("size", "every extent must be above 0 (m)");
        t.done();
        return b;
    }

    std::vector<AircraftBox> boxes(const std::string& key) {
        const toml::node& n = node(key, "a list of boxes");
        const toml::array* a = n.as_array();
        if (!a) fail(key, "expected [[" + prefix_ + key + "]] tables");
        std::vector<AircraftBox> out;
        for (size_t i = 0; i < a->size(); ++i) {
            const toml::table* t = (*a)[i].as_table();
            if (!t) fail(key, "expected [[" + prefix_ + key + "]] tables");
            Fields f(*t, prefix_ + key + "[" + std::to_string(i) + "].", file_);
            AircraftBox b;
            b.center = f.vector<3>("center", "m");
            b.size = f.vector<3>("size", "m");
            for (int k = 0; k < 3; ++k)
                if (!(b.size[k] > 0.0f)) f.fail("size", "every extent must be above 0 (m)");
            f.done();
            out.push_back(b);
        }
        return out;
    }

    // Refuses every field that was not read: a misspelt name must not pass as a default.
    void done() const {
        for (const auto& [key, value] : table_)
            if (!seen_.count(std::string(key.str()))) fail(std::string(key.str()), "unknown field");
    }

  private:
    const toml::table& table_;
    std::string prefix_;
    const std::string& file_;
    std::set<std::string> seen_;
};

}  // namespace

AircraftData AircraftFile::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AircraftDataError(path + ": cannot open the aircraft file");
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), path);
}

AircraftData AircraftFile::parse(const std::string& text, const std::string& path) {
    toml::table root;
    try {
        root = toml::parse(text, path);
    } catch (const toml::parse_error& e) {
        std::ostringstream message;
        message << path << ":" << e.source().begin.line << ":" << e.source().begin.column << ": "
                << e.description();
        throw AircraftDataError(message.str());
    }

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
        t.done();
    }
    {
        Fields t = top.table("colliders");
        d.fuselage = t.box("fuselage");
        d.gearVolume = t.box("gearVolume");
        d.parts = t.boxes("parts");
        t.done();
    }
    {
        Fields t = top.table("gear");
        d.wheels.hasLandingGear = t.boolean("hasLandingGear");
        d.wheels.wheelRoationMaxAngle = t.nonNegative("wheelRoationMaxAngle", "degrees");
        d.noseWheel = t.vector<3>("noseWheel", "m");
        d.mainWheels = t.vectors("mainWheels", "m");
        if (d.mainWheels.empty()) t.fail("mainWheels", "needs at least one wheel");
        d.wheelRadius = t.positive("wheelRadius", "m");
        d.wheelMass = t.positive("wheelMass", "kg");
        d.suspensionSpring = t.positive("suspensionSpring", "N/m");
        d.suspensionDamper = t.nonNegative("suspensionDamper", "N*s/m");
        t.done();
    }
    {
        Fields t = top.table("controls");
        d.controls.rudderSensitivity = t.number("rudderSensitivity", "torque scale");
        d.controls.rollSensitivity = t.number("rollSensitivity", "torque scale");
        d.controls.pitchSensitivity = t.number("pitchSensitivity", "torque scale");
        d.controls.rollToRudderConvention = t.number("rollToRudderConvention", "factor");
        t.done();
    }
    {
        Fields t = top.table("drag");
        d.dragSettings.baseDragMultiplier = t.nonNegative("baseDragMultiplier", "per kg");
        d.dragSettings.groundDragMultiplier = t.nonNegative("groundDragMultiplier", "factor");
        d.dragSettings.landingGearDragMultiplier = t.nonNegative("landingGearDragMultiplier", "factor");
        d.dragSettings.flapsDragMultiplier = t.nonNegative("flapsDragMultiplier", "factor");
        t.done();
    }
    {
        Fields t = top.table("lift");
        d.liftSettings.flapsLiftParameter = t.number("flapsLiftParameter", "times the weight");
        d.liftSettings.velocityLiftParameter = t.number("velocityLiftParameter", "times the weight");
        d.liftSettings.velocityRangeForLift = t.vector<2>("velocityRangeForLift", "m/s");
        const glm::vec2 r = d.liftSettings.velocityRangeForLift;
        if (!(r.x > 0.0f && r.y > r.x)) t.fail("velocityRangeForLift", "needs 0 < start < full (m/s)");
        t.done();
    }
    {
        Fields t = top.table("speed");
        d.speedSettings.maxVelocity = t.positive("maxVelocity", "m/s");
        d.speedSettings.maxTerrainSpeed = t.positive("maxTerrainSpeed", "m/s");
        d.speedSettings.maxRunwaySpeed = t.positive("maxRunwaySpeed", "m/s");
        d.speedSettings.maxCollisionSpeed = t.positive("maxCollisionSpeed", "m/s");
        d.speedSettings.maxFallVerticalSpeed = t.positive("maxFallVerticalSpeed", "m/s");
        t.done();
    }
    {
        Fields t = top.table("engine");
        d.maxThrust = t.integer("maxThrust", "kN");
        if (d.maxThrust <= 0) t.fail("maxThrust", "must be above 0 (kN)");
        d.wheelTorqueThrust = t.nonNegative("wheelTorqueThrust", "N*m per kg");
        d.maxHeight = t.positive("maxHeight", "m");
        d.brakeForce = t.nonNegative("brakeForce", "N*m per kg");
        d.afterburnerMinForward = t.nonNegative("afterburnerMinForward", "throttle 0..1, 0 for none");
        t.done();
    }
    {
        Fields t = top.table("effects");
        d.destroyEffects = {t.text("waterCrash"), t.text("crash")};
        t.done();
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
        t.done();
    }
    top.done();
    return d;
}
