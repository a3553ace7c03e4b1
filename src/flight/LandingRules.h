#pragma once
// How a touch-down is scored and which tip it gets, as read from assets/coach/landing.toml: for each
// figure of a landing the value up to which it costs nothing, the value at which it costs all its
// points, and its tip; the least scores of the words; where the aim point lies. Plain data;
// `LandingScore` applies it. A broken file raises `LandingRulesError` naming the file and the field.
#include <array>
#include <stdexcept>
#include <string>

class LandingRulesError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct LandingRules {
    // The figures that cost points, in the file's table names.
    enum class Figure { Sink, Long, Short, Fast, Slow, CentreLine, Bank, NoseLow, Bounce };
    static constexpr int kFigures = 9;

    struct Rule {
        float good = 0.0f;    // in the figure's unit: no points lost at or under it
        float bad = 1.0f;     // all `points` lost at or over it; above `good`
        float points = 0.0f;  // 0 to 100
        std::string tip;
    };

    std::string file;
    int format = 1;
    float aimPoint = 300.0f;                             // m past the threshold
    float bounceHeight = 0.5f;                           // m over the runway that make a bounce
    float stopSpeed = 1.0f;                              // m/s that end the roll-out
    std::string cleanTip;                                // a landing that lost no points
    std::string offRunwayTip;                            // a touch-down off every runway (it scores 0)
    int butter = 90, smooth = 75, firm = 55, hard = 30;  // least scores of the words
    std::array<Rule, kFigures> rules;

    const Rule& rule(Figure f) const { return rules[size_t(f)]; }
    // The table name of a figure in the file ("centreLine").
    static const char* tableName(Figure f);
    // The word of a score: "Butter", "Smooth", "Firm", "Hard" or "Go around next time".
    std::string word(int score) const;

    // The rules of a file, and of a text (`path` names it in messages).
    static LandingRules read(const std::string& path);
    static LandingRules parse(const std::string& text, const std::string& path);
    // The asset folder's assets/coach/landing.toml.
    static std::string defaultPath();

    // The rules the game scores by: installed by the app at start-up; until then the file is read on
    // first use (a broken file then raises).
    static const LandingRules& current();
    static void install(LandingRules rules);
    static void resetForTests();
};
