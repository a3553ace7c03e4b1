#pragma once
// One scored landing: its figures, the score (0 to 100), its word and the one tip that would most
// improve it, and how it stands against the aircraft's best.
#include <string>

#include "flight/LandingFigures.h"

struct LandingResult {
    LandingFigures figures;
    std::string aircraft;
    int score = 0;
    std::string word;      // "Butter", "Smooth", "Firm", "Hard", "Go around next time"
    std::string tip;       // plain words, in the player's units
    std::string fault;     // the rules' name of the figure the tip is about ("sink"); empty for a clean one
    int bestBefore = -1;   // the aircraft's best score before this landing; -1: none stored
    bool newBest = false;  // this landing beat it (or was the aircraft's first)
};
