#pragma once
// Scores a landing's figures by the landing rules: 100 points less what each figure costs, the word of
// the score, and the tip of the figure that cost the most, its figures written in the player's unit
// of speed (km/h, mph or kt; sink rates in ft/min where speeds are in knots, else m/s).
#include <string>

#include "flight/LandingFigures.h"
#include "flight/LandingResult.h"
#include "flight/LandingRules.h"
#include "progress/GameSettings.h"

class LandingScore {
  public:
    static LandingResult score(const LandingFigures& figures, const LandingRules& rules,
                               GameSettings::SpeedType unit);
    // What one figure costs (0 to its points) and the figure's value in the rules' unit.
    static float cost(const LandingRules::Rule& rule, float value);
    static float value(LandingRules::Figure figure, const LandingFigures& figures);
    // A speed (m/s) and a sink rate (m/s) as the card and the tips write them: "62 kt", "1.4 m/s",
    // "280 ft/min".
    static std::string speedText(float metresPerSecond, GameSettings::SpeedType unit);
    static std::string sinkText(float metresPerSecond, GameSettings::SpeedType unit);
    // The tip's text with its {names} replaced.
    static std::string fill(const std::string& text, const LandingFigures& figures,
                            GameSettings::SpeedType unit);
};
