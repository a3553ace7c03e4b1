/*
 * Reads the tuning files and turns each into a template that can build its aircraft as often as
 * asked. registerAircraftTemplates loads the files into a local table, checks the names, then
 * moves the table into loaded() and defines one template per entry. The templates hold pointers
 * into that shared table, as do callers of data, so its entries have to outlive their use. build
 * makes the physics objects first, PlaneScript after them, then the model and its behaviour, and
 * sets the layer last.
 */
#include "content/aircraft/AircraftTemplates.h"

#include <map>
#include <memory>

#include "content/aircraft/AircraftFile.h"
#include "content/aircraft/AircraftRig.h"
#include "content/aircraft/AssetFolder.h"
#include "content/models/AircraftModels.h"
#include "flight/PlaneScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace {

std::map<std::string, AircraftData>& loaded() {
    static std::map<std::string, AircraftData> table;
    return table;
}

// Left at the default position, a child shares the root's origin, so box centres given in the
// aircraft frame can go to its collider unchanged.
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

const std::vector<AircraftTemplates::Entry>& AircraftTemplates::entries() {
    static const std::vector<Entry> table = {
        {"PLZ 104", "plz-104.toml"},
        {"DHC-2 Beaver", "dhc-2-beaver.toml"},
        {"Piper PA46", "piper-pa46.toml"},
        {"Cessna 182", "cessna-182.toml"},
        {"Airliner7", "airliner7.toml"},
        {"Beech Baron", "beech-baron.toml"},
        {"Airliner ATR 42", "airliner-atr-42.toml"},
        {"Antonov An-22", "antonov-an-22.toml"},
        {"Boeing 777", "boeing-777.toml"},
        {"Amphian", "amphian.toml"},
        {"Airbus A380", "airbus-a380.toml"},
        {"Eurofighter", "eurofighter.toml"},
    };
    return table;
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
    fuselage->addComponent<BoxCollider>(d.fuselage.size, d.fuselage.center);
    for (size_t i = 0; i < d.parts.size(); ++i) {
        GameObject* part = child(root, "Part" + std::to_string(i), "Plane");
        part->addComponent<BoxCollider>(d.parts[i].size, d.parts[i].center);
    }
    GameObject* gearVolume = child(root, "GearVolume", "Plane");
    // As a trigger the box only reports contact. A solid one could meet the ground together with
    // the wheels and take the load off the suspension.
    gearVolume->addComponent<BoxCollider>(d.gearVolume.size, d.gearVolume.center)->setIsTrigger(true);

    GameObject* nose = child(root, "NoseWheel", "PlaneWheelCollider", d.noseWheel);
    addWheel(nose, d);
    for (size_t i = 0; i < d.mainWheels.size(); ++i)
        addWheel(child(root, "MainWheel" + std::to_string(i), "PlaneWheelCollider", d.mainWheels[i]), d);

    // The flight model last: its creation finds the wheels and the centre of mass.
    auto* plane = root->addComponent<PlaneScript>();
    // The wheel values are set one by one: d.wheels has no rotationWheel from the file, so
    // assigning the whole record would lose the nose wheel set here.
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
    // Needs the model in place: it finds parts by name and silently skips those it lacks, so in
    // the other order the flaps, rudder and gear would stay still without an error.
    AircraftRig::attach(root, d);

    // Done last because the recursive call can reach only objects that exist by now, among them
    // the wing-tip trails just added.
    root->setLayer("Player");
    root->setLayerRecursively(root->layer());
    return root;
}

void registerAircraftTemplates() {
    // Read every file first, so a broken one leaves nothing half defined.
    std::map<std::string, AircraftData> table;
    for (const auto& entry : AircraftTemplates::entries()) {
        const std::string path = AssetFolder::file(std::string("aircraft/") + entry.file);
        AircraftData d = AircraftFile::load(path);
        // The table is keyed by the file's name but looked up by the catalogue's name below, so a
        // mismatch would give a null pointer for the template to dereference.
        if (d.name != entry.name)
            throw AircraftDataError(path + ": field 'name': expected \"" + entry.name +
                                    "\", the file has \"" + d.name + "\"");
        // The records without defaults must be tuned; say which file left one all zero. The wheels the
        // file lists become the Wheels record's colliders, so a file with wheels never has it zero.
        for (const std::string& record : PlaneScript::zeroRecords(d.wheels, d.controls, d.dragSettings))
            if (record != "Wheels" || d.mainWheels.empty())
                Log::warn("{}: aircraft \"{}\": PlaneScript record {} is all zero", path, d.name, record);
        // The key is copied before the record is moved, as a pair fills its first member first; d
        // has been moved from afterwards and must not be read.
        table.emplace(d.name, std::move(d));
    }
    loaded() = std::move(table);

    for (const auto& entry : AircraftTemplates::entries()) {
        // The template captures this pointer, not a copy of the record. Map nodes stay where they
        // are, so it holds until the table is replaced or the entry erased.
        const AircraftData* d = AircraftTemplates::data(entry.name);
        Templates::define(std::string("Planes/") + entry.name, [d] { return AircraftTemplates::build(*d); });
    }
    // An effect under this name is kept only if it was defined before this point.
    if (!Templates::exists(AircraftTemplates::kWaterCrashEffect))
        Templates::define(AircraftTemplates::kWaterCrashEffect,
                          [] { return emptyEffect("WaterCrashEffect"); });
    if (!Templates::exists(AircraftTemplates::kCrashEffect))
        Templates::define(AircraftTemplates::kCrashEffect, [] { return emptyEffect("CrashEffect"); });
}
