/*
 * Turns a landing's measured figures into points, a word and one tip. score() takes each figure
 * through value(), which makes larger mean worse, and cost(), which turns it into lost points; the
 * sum gives the score and the dearest figure picks the tip. fill() then puts the landing's numbers
 * into the tip's text, using the same speed and sink texts as the card.
 */
#include "flight/LandingScore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
using Figure = LandingRules::Figure;

std::string format(const char* pattern, float v) {
    char text[48];
    std::snprintf(text, sizeof text, pattern, double(v));
    return text;
}

void replaceAll(std::string& text, const std::string& name, const std::string& with) {
    const std::string key = "{" + name + "}";
    // The search resumes after the inserted text, so a replacement is not itself searched for the
    // name.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + with.size()))
        text.replace(at, key.size(), with);
}
}  // namespace

// Loss grows in a straight line from good to bad, then stays at the full points. With good 1, bad
// 3 and 40 points, a value of 2 costs 20 and a value of 5 costs 40.
float LandingScore::cost(const LandingRules::Rule& rule, float value) {
    if (!(value > rule.good)) return 0.0f;
    const float share = std::min(1.0f, (value - rule.good) / (rule.bad - rule.good));
    return share * rule.points;
}

// Opposite faults are one measure with its sign turned, so with good at 0 or more, as parse()
// asks, at most one of a pair costs points. At 33 m/s against a reference of 30, Fast is about 10
// percent and Slow about -10.
float LandingScore::value(Figure figure, const LandingFigures& f) {
    const float overReference =
        f.referenceSpeed > 0.0f ? (f.speed / f.referenceSpeed - 1.0f) * 100.0f : 0.0f;  // percent
    switch (figure) {
        case Figure::Sink:
            return f.sinkRate;
        case Figure::Long:
            return f.fromAimPoint;
        case Figure::Short:
            return -f.fromAimPoint;
        case Figure::Fast:
            return overReference;
        case Figure::Slow:
            return -overReference;
        case Figure::CentreLine:
            return std::fabs(f.centreLine);
        case Figure::Bank:
            return std::fabs(f.bank);
        case Figure::NoseLow:
            return -f.pitch;
        case Figure::Bounce:
            return float(f.bounces);
    }
    return 0.0f;
}

// Goes through km/h for each unit: 35 m/s is 126 km/h, 68 kt or 78 mph.
std::string LandingScore::speedText(float v, GameSettings::SpeedType unit) {
    const float kmh = v * 3.6f;
    switch (unit) {
        case GameSettings::SpeedType::KNOTS:
            return format("%.0f kt", kmh * 0.539957f);
        case GameSettings::SpeedType::MPH:
            return format("%.0f mph", kmh * 0.621371f);
        case GameSettings::SpeedType::KMH:
            break;
    }
    return format("%.0f km/h", kmh);
}

// Only knots bring feet per minute, 2 m/s reading "394 ft/min"; both other units keep m/s.
std::string LandingScore::sinkText(float v, GameSettings::SpeedType unit) {
    if (unit == GameSettings::SpeedType::KNOTS) return format("%.0f ft/min", v * 196.850394f);
    return format("%.1f m/s", v);
}

// Swaps each name in braces for its value with the unit included, so a tip's text must not add
// one. Figures with a direction stop at 0: on a landing short of the aim point, {long} reads "0
// m".
std::string LandingScore::fill(const std::string& text, const LandingFigures& f,
                               GameSettings::SpeedType unit) {
    std::string out = text;
    replaceAll(out, "sink", sinkText(f.sinkRate, unit));
    replaceAll(out, "speed", speedText(f.speed, unit));
    replaceAll(out, "reference", speedText(f.referenceSpeed, unit));
    replaceAll(out, "long", format("%.0f m", std::max(0.0f, f.fromAimPoint)));
    replaceAll(out, "short", format("%.0f m", std::max(0.0f, -f.fromAimPoint)));
    replaceAll(out, "offset", format("%.0f m", std::fabs(f.centreLine)));
    replaceAll(out, "side", f.centreLine < 0.0f ? "left" : "right");
    replaceAll(out, "bank", format("%.0f degrees", std::fabs(f.bank)));
    replaceAll(out, "pitch", format("%.0f degrees", std::max(0.0f, -f.pitch)));
    replaceAll(out, "bounces", f.bounces == 1 ? std::string("once") : std::to_string(f.bounces) + " times");
    return out;
}

LandingResult LandingScore::score(const LandingFigures& f, const LandingRules& rules,
                                  GameSettings::SpeedType unit) {
    LandingResult r;
    r.figures = f;
    // Off a runway no figure is weighed: the score is 0 and the tip is the rules' own for this
    // case.
    if (!f.onRunway) {
        r.score = 0;
        r.word = rules.word(0);
        r.fault = "offRunway";
        r.tip = fill(rules.offRunwayTip, f, unit);
        return r;
    }
    float lost = 0.0f, worst = 0.0f;
    int worstFigure = -1;
    for (int i = 0; i < LandingRules::kFigures; ++i) {
        const auto figure = Figure(i);
        // Without the aircraft's own touch-down speed, its speed is not judged.
        if ((figure == Figure::Fast || figure == Figure::Slow) && !(f.referenceSpeed > 0.0f)) continue;
        const float c = cost(rules.rule(figure), value(figure, f));
        lost += c;
        // The first of equal costs wins: the file lists the figures from the most telling.
        if (c > worst) {
            worst = c;
            worstFigure = i;
        }
    }
    // Each rule may take up to 100 points, so the sum can pass 100 and the score is held at 0.
    // Losses of 12.4 and 0.3 leave 87.3, which rounds to 87.
    r.score = std::clamp(int(std::lround(100.0f - lost)), 0, 100);
    r.word = rules.word(r.score);
    // A fault that costs under half a point does not show in the score, and its figure would read
    // as nothing ("0 degrees nose down"): such a landing gets the clean landing's words.
    if (worstFigure < 0 || worst < 0.5f) {
        r.tip = fill(rules.cleanTip, f, unit);
    } else {
        // The largest single loss picks the tip, not the total: with 20 lost on sink and 8 on
        // long, the score is 72 and the tip is about sink.
        r.fault = LandingRules::tableName(Figure(worstFigure));
        r.tip = fill(rules.rule(Figure(worstFigure)).tip, f, unit);
    }
    return r;
}
