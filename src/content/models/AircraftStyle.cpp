/*
 * Holds the built-in table of aircraft looks and answers lookups by name. A helper fills in the
 * fields every aircraft must state, and the table builder then overrides only what differs from
 * the defaults in the struct. The table is built once, on the first lookup, and stays constant
 * afterwards. Callers get references into it, which remain valid until the program's statics are
 * destroyed.
 */
#include "content/models/AircraftStyle.h"

#include <vector>

namespace {
using E = AircraftStyle::Engines;

// Takes the fields that have no sensible shared default. The rest, such as blades, taper and
// dihedral, keep the initialisers of AircraftStyle, so changing a default there also changes the
// rows that do not override it.
AircraftStyle row(const char* name, E engines, int count, glm::vec3 base, glm::vec3 stripe, glm::vec3 belly) {
    AircraftStyle s;
    s.name = name;
    s.engines = engines;
    s.engineCount = count;
    s.base = base;
    s.stripe = stripe;
    s.belly = belly;
    return s;
}

// Each entry is pushed by value, so its overrides must come before its push_back; a later change
// to the local would not reach the table.
std::vector<AircraftStyle> makeTable() {
    std::vector<AircraftStyle> t;
    // Light singles: high or low wing comes from the wing collider's height.
    auto plz =
        row("PLZ 104", E::NoseProp, 1, {0.95f, 0.93f, 0.88f}, {0.85f, 0.15f, 0.12f}, {0.85f, 0.15f, 0.12f});
    plz.taper = 1.0f;
    t.push_back(plz);
    auto beaver = row("DHC-2 Beaver", E::NoseProp, 1, {0.95f, 0.78f, 0.10f}, {0.15f, 0.15f, 0.18f},
                      {0.95f, 0.78f, 0.10f});
    beaver.taper = 1.0f;
    beaver.propellerRadius = 1.3f;
    t.push_back(beaver);
    auto pa46 = row("Piper PA46", E::NoseProp, 1, {0.96f, 0.96f, 0.97f}, {0.10f, 0.22f, 0.55f},
                    {0.70f, 0.72f, 0.76f});
    pa46.blades = 3;
    pa46.dihedral = 5.0f;
    t.push_back(pa46);
    auto cessna = row("Cessna 182", E::NoseProp, 1, {0.97f, 0.97f, 0.97f}, {0.12f, 0.35f, 0.75f},
                      {0.97f, 0.97f, 0.97f});
    cessna.taper = 0.75f;
    cessna.dihedral = 1.5f;
    t.push_back(cessna);
    auto a7 =
        row("Airliner7", E::WingJets, 2, {0.97f, 0.97f, 0.98f}, {0.10f, 0.45f, 0.30f}, {0.72f, 0.74f, 0.78f});
    a7.sweep = 25.0f;
    a7.taper = 0.3f;
    a7.dihedral = 5.0f;
    // One chained assignment sets both flags to true.
    a7.cabinWindows = a7.pointedNose = true;
    t.push_back(a7);
    auto baron = row("Beech Baron", E::WingProps, 2, {0.95f, 0.95f, 0.93f}, {0.60f, 0.10f, 0.15f},
                     {0.60f, 0.10f, 0.15f});
    baron.propellerRadius = 0.95f;
    baron.blades = 3;
    baron.dihedral = 5.0f;
    t.push_back(baron);
    auto atr = row("Airliner ATR 42", E::WingProps, 2, {0.97f, 0.97f, 0.98f}, {0.85f, 0.45f, 0.05f},
                   {0.80f, 0.82f, 0.85f});
    atr.propellerRadius = 1.95f;
    atr.blades = 4;
    atr.taper = 0.55f;
    atr.dihedral = 1.0f;
    atr.cabinWindows = true;
    t.push_back(atr);
    auto an22 = row("Antonov An-22", E::WingProps, 4, {0.78f, 0.80f, 0.78f}, {0.15f, 0.35f, 0.65f},
                    {0.55f, 0.57f, 0.58f});
    an22.propellerRadius = 3.0f;
    an22.blades = 4;
    // This doubles the propellers per engine: 4 engines with 2 propellers of 4 blades make 32
    // blades in all.
    an22.contraRotating = true;
    an22.taper = 0.45f;
    // A negative angle lets the wing tips droop below the roots.
    an22.dihedral = -2.0f;
    an22.twinFins = true;
    t.push_back(an22);
    auto b777 = row("Boeing 777", E::WingJets, 2, {0.97f, 0.97f, 0.98f}, {0.12f, 0.18f, 0.45f},
                    {0.35f, 0.40f, 0.55f});
    b777.sweep = 31.0f;
    b777.taper = 0.25f;
    b777.dihedral = 6.0f;
    b777.cabinWindows = b777.pointedNose = true;
    t.push_back(b777);
    auto amphian =
        row("Amphian", E::TopJets, 2, {0.95f, 0.95f, 0.95f}, {0.90f, 0.35f, 0.05f}, {0.20f, 0.22f, 0.28f});
    amphian.taper = 0.6f;
    amphian.hull = true;
    amphian.cabinWindows = true;
    t.push_back(amphian);
    auto a380 = row("Airbus A380", E::WingJets, 4, {0.97f, 0.97f, 0.98f}, {0.55f, 0.10f, 0.35f},
                    {0.80f, 0.82f, 0.86f});
    a380.sweep = 33.0f;
    a380.taper = 0.22f;
    a380.dihedral = 5.5f;
    a380.cabinWindows = a380.pointedNose = a380.doubleDeck = true;
    t.push_back(a380);
    auto ef = row("Eurofighter", E::FighterJets, 2, {0.48f, 0.52f, 0.56f}, {0.30f, 0.33f, 0.37f},
                  {0.62f, 0.65f, 0.68f});
    ef.delta = true;
    ef.sweep = 53.0f;
    // The tip chord is 12% of the root chord, so a 5 m root would narrow to 0.6 m.
    ef.taper = 0.12f;
    ef.dihedral = -3.0f;
    ef.pointedNose = true;
    t.push_back(ef);
    return t;
}
}  // namespace

// Compares names exactly, including case and spaces, and the first match wins. A misspelt name
// raises no error but gets the fallback look.
const AircraftStyle& AircraftStyle::of(const std::string& name) {
    static const std::vector<AircraftStyle> table = makeTable();
    // Static because the function returns a reference to it; a local object would be gone by the
    // time the caller read it.
    static const AircraftStyle fallback =
        row("", E::NoseProp, 1, {0.95f, 0.95f, 0.95f}, {0.2f, 0.3f, 0.7f}, {0.9f, 0.9f, 0.9f});
    for (const auto& s : table)
        if (s.name == name) return s;
    return fallback;
}
