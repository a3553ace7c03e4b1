#pragma once
// What makes each aircraft recognisable beyond its size (which comes from its colliders in
// assets/aircraft/*.toml): the kind and number of engines, the wing's planform, the tail, the hull and
// the livery. Read from the [look] table of the aircraft's file (AircraftFile); the defaults are a
// plain light single's.
#include <glm/glm.hpp>

struct AircraftStyle {
    enum class Engines {
        NoseProp,     // one propeller in the nose
        WingProps,    // propellers on wing nacelles (`engineCount` of them)
        WingJets,     // jet pods under the wing
        TopJets,      // jet pods on pylons above the wing (an amphibian keeps them out of the spray)
        FighterJets,  // engines buried in the rear fuselage, nozzles at the tail, afterburner
    };
    Engines engines = Engines::NoseProp;
    int engineCount = 1;
    int blades = 2;                      // per propeller
    bool contraRotating = false;         // two propellers per engine
    float propellerRadius = 0.95f;       // m
    float taper = 0.6f;                  // tip chord / root chord
    float sweep = 0.0f;                  // degrees of the leading edge
    float dihedral = 2.0f;               // degrees
    bool delta = false;                  // a delta wing with canards (the fighter)
    bool twinFins = false;               // fins at the tailplane's tips instead of one on the fuselage
    bool hull = false;                   // a boat hull with floats under the wing tips
    bool cabinWindows = false;           // a row of passenger windows
    bool pointedNose = false;            // jets: a long pointed nose; props: a blunt one with a spinner
    bool doubleDeck = false;             // two rows of cabin windows
    glm::vec3 base{0.95f};               // livery, linear RGB: upper fuselage and wings
    glm::vec3 stripe{0.2f, 0.3f, 0.7f};  // cheat line and fin
    glm::vec3 belly{0.9f};
};
