#pragma once
// How the autopilot flies one aircraft: its class and its limits at a good speed, from the [pilot]
// table of the aircraft's file. The defaults are a light aircraft's, for an aircraft the catalogue
// does not know.
#include <optional>
#include <string_view>

struct PilotClass {
    enum class Kind {
        Light,           // turns tight
        Airliner,        // gentle turns for the passengers; the quicker its nose, the firmer the pull
        StrongAirliner,  // an airliner with about twice its class's thrust for its weight
        BigJet,          // a turning circle wider than random rings lie apart: slow and dirty between them
        Fighter,
    };
    Kind kind = Kind::Light;
    float maxBank = 84.0f;     // degrees
    float maxLoad = 2.5f;      // g of path bend across the velocity (an airliner: at most this)
    float climbAngle = 20.0f;  // degrees of flight path
    float diveAngle = 20.0f;   // degrees of flight path
    float clearance = 35.0f;   // m over the ground ahead

    // The kind spelt as in the files ("light", "airliner", "strongAirliner", "bigJet", "fighter").
    static std::optional<Kind> kindNamed(std::string_view name) {
        if (name == "light") return Kind::Light;
        if (name == "airliner") return Kind::Airliner;
        if (name == "strongAirliner") return Kind::StrongAirliner;
        if (name == "bigJet") return Kind::BigJet;
        if (name == "fighter") return Kind::Fighter;
        return std::nullopt;
    }
};
