/*
 * Keeps the data of the aircraft files for the whole run and builds game objects from it.
 * registerAircraftTemplates fills the one shared table and defines a template per entry; names and
 * data read that table, so they find nothing before registration. Building a template calls build
 * with a pointer into the table. build adds the physics objects first, then PlaneScript, then the
 * model and the behaviour on it, and each step relies on what the earlier ones created.
 */
#include "content/aircraft/AircraftTemplates.h"

#include <algorithm>
#include <map>
#include <memory>

#include "content/aircraft/AircraftFile.h"
#include "content/aircraft/AircraftRig.h"
#include "content/models/AircraftModels.h"
#include "flight/PlaneScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/datafile/AssetFolder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace {

std::map<std::string, AircraftData>& loaded() {
    static std::map<std::string, AircraftData> table;
    return table;
}

GameObject* child(GameObject* parent, const std::string& name, const std::string& tag,
                  const glm::vec3& localPosition = glm::vec3(0.0f)) {
    GameObject* o = GameObject::create(name, parent->transform());
    o->setTag(tag);
    o->transform()->setLocalPosition(localPosition);
    return o;
}

void addWheel(GameObject* wheel, const AircraftData& d) {
    auto* collider = wheel->addComponent<WheelCollider>();
    collider->setRadius(d.wheelRadius);
    collider->setMass(d.wheelMass);
    JointSpring spring;
    spring.spring = d.suspensionSpring;
    spring.damper = d.suspensionDamper;
    collider->setSuspensionSpring(spring);
}

// An effect object that marks where a crash happened; the renderer's effects give it a look later.
GameObject* emptyEffect(const char* name) {
    GameObject* o = GameObject::create(name);
    GameObject::destroy(o, 10.0f);
    return o;
}

}  // namespace

std::vector<std::string> AircraftTemplates::names() {
    std::vector<std::string> out;
    for (const auto& [name, d] : loaded()) out.push_back(name);
    // The map runs by aircraft name, so the list is sorted again by path: "Zulu" from a.toml comes
    // before "Alpha" from b.toml. The names come from the table itself, so the [] lookups never
    // add an entry.
    std::sort(out.begin(), out.end(),
              [](const std::string& a, const std::string& b) { return loaded()[a].file < loaded()[b].file; });
    return out;
}

const AircraftData* AircraftTemplates::data(const std::string& name) {
    auto it = loaded().find(name);
    return it == loaded().end() ? nullptr : &it->second;
}

GameObject* AircraftTemplates::build(const AircraftData& d) {
    GameObject* root = GameObject::create(d.name);
    root->setTag("Player");

    auto* body = root->addComponent<Rigidbody>();
    body->setMass(d.mass);
    body->setDrag(d.drag);
    body->setAngularDrag(d.angularDrag);
    body->setInertiaTensor(d.inertia);
    body->setUseGravity(true);

    GameObject* centerOfMass = child(root, "CenterOfMass", "Plane", d.centerOfMass);

    GameObject* fuselage = child(root, "Fuselage", "PlaneCollider");
    // The child stays at the root's origin and the offset goes into the collider, so the file's
    // aircraft-frame centre is used unchanged.
    fuselage->addComponent<BoxCollider>(d.fuselage.size, d.fuselage.center);
    for (size_t i = 0; i < d.parts.size(); ++i) {
        GameObject* part = child(root, "Part" + std::to_string(i), "Plane");
        part->addComponent<BoxCollider>(d.parts[i].size, d.parts[i].center);
    }
    GameObject* gearVolume = child(root, "GearVolume", "Plane");
    gearVolume->addComponent<BoxCollider>(d.gearVolume.size, d.gearVolume.center)->setIsTrigger(true);

    GameObject* nose = child(root, "NoseWheel", "PlaneWheelCollider", d.noseWheel);
    addWheel(nose, d);
    for (size_t i = 0; i < d.mainWheels.size(); ++i)
        addWheel(child(root, "MainWheel" + std::to_string(i), "PlaneWheelCollider", d.mainWheels[i]), d);

    // The flight model last: its creation finds the wheels and the centre of mass.
    auto* plane = root->addComponent<PlaneScript>();
    // Members are set one by one because d.wheels holds no objects; copying it whole would
    // overwrite the record that the script's creation has worked on.
    plane->wheels.rotationWheel = nose;
    plane->wheels.wheelRoationMaxAngle = d.wheels.wheelRoationMaxAngle;
    plane->wheels.hasLandingGear = d.wheels.hasLandingGear;
    plane->controls = d.controls;
    plane->destroyEffects = d.destroyEffects;
    plane->dragSettings = d.dragSettings;
    plane->liftSettings = d.liftSettings;
    plane->speedSettings = d.speedSettings;
    plane->centerOfMass = centerOfMass->transform();
    plane->maxThrust = d.maxThrust;
    plane->wheelTorqueThrust = d.wheelTorqueThrust;
    plane->maxHeight = d.maxHeight;
    plane->brakeForce = d.brakeForce;

    // The physics parts are complete here. The look: fuselage, wings, moving parts and the aircraft's
    // own cameras, sized from this data.
    AircraftModels::attach(root, d);
    // Has to follow AircraftModels::attach, since it looks up the model's parts by name and skips
    // those it does not find.
    AircraftRig::attach(root, d);

    root->setLayer("Player");
    // Comes after both attach calls so that the objects they add get the layer too. The line above
    // sets the layer by name, and root->layer() passes the result on to the tree.
    root->setLayerRecursively(root->layer());
    return root;
}

void registerAircraftTemplates() {
    // Read every file first, so a broken one leaves nothing half defined.
    std::map<std::string, AircraftData> table;
    const std::vector<std::string> files = AssetFolder::files("aircraft", ".toml");
    if (files.empty())
        throw AircraftDataError(AssetFolder::file("aircraft") + ": no aircraft files (*.toml)");
    for (const std::string& path : files) {
        AircraftData d = AircraftFile::load(path);
        if (const auto it = table.find(d.name); it != table.end())
            throw AircraftDataError(path + ": field 'name': \"" + d.name + "\" is " + it->second.file +
                                    "'s name too");
        // The records without defaults must be tuned; say which file left one all zero. The wheels the
        // file lists become the Wheels record's colliders, so a file with wheels never has it zero.
        for (const std::string& record : PlaneScript::zeroRecords(d.wheels, d.controls, d.dragSettings))
            if (record != "Wheels" || d.mainWheels.empty())
                Log::warn("{}: aircraft \"{}\": PlaneScript record {} is all zero", path, d.name, record);
        // The key is copied from d.name before the record is moved, as a pair builds its first
        // member first. d must not be used after this line.
        table.emplace(d.name, std::move(d));
    }
    loaded() = std::move(table);

    for (const auto& [name, data] : loaded()) {
        // The template keeps this pointer, not a copy. Map entries stay where they are when others
        // are added, but removing or replacing the table's entries would leave the templates
        // pointing at nothing.
        const AircraftData* d = &data;
        Templates::define(std::string("Planes/") + name, [d] { return AircraftTemplates::build(*d); });
    }
    // An effect defined earlier under this name is kept, so content with a real look has to
    // register before this runs.
    if (!Templates::exists(AircraftTemplates::kWaterCrashEffect))
        Templates::define(AircraftTemplates::kWaterCrashEffect,
                          [] { return emptyEffect("WaterCrashEffect"); });
    if (!Templates::exists(AircraftTemplates::kCrashEffect))
        Templates::define(AircraftTemplates::kCrashEffect, [] { return emptyEffect("CrashEffect"); });
}
