/*
 * Reads the scoring rules from TOML, checks them and keeps the one set in force. read() loads a
 * file and passes its text to parse(), which fills the words' limits and then one `Rule` for each
 * figure. current() hands out the shared set, reading the default file if install() has not
 * supplied one.
 */
#include "flight/LandingRules.h"

#include <memory>

#include "platform/datafile/AssetFolder.h"
#include "platform/datafile/TomlFields.h"

namespace {
using Fields = TomlFields<LandingRulesError>;

// These three tables run in the order of `LandingRules::Figure`, which indexes them and `rules`
// alike; a figure added or moved there must be added or moved in each.
constexpr const char* kNames[LandingRules::kFigures] = {"sink",       "long", "short",   "fast",  "slow",
                                                        "centreLine", "bank", "noseLow", "bounce"};
constexpr const char* kUnits[LandingRules::kFigures] = {"m/s", "m",       "m",       "percent", "percent",
                                                        "m",   "degrees", "degrees", "bounces"};
constexpr double kMaxValue[LandingRules::kFigures] = {50.0,  5000.0, 5000.0, 500.0, 100.0,
                                                      100.0, 90.0,   90.0,   20.0};

std::unique_ptr<LandingRules>& shared() {
    static std::unique_ptr<LandingRules> rules;
    return rules;
}
}  // namespace

const char* LandingRules::tableName(Figure f) {
    return kNames[size_t(f)];
}

// Tested from the top, so a score equal to a limit earns that word: with the default limits 75 is
// "Smooth" and 74 is "Firm".
std::string LandingRules::word(int score) const {
    if (score >= butter) return "Butter";
    if (score >= smooth) return "Smooth";
    if (score >= firm) return "Firm";
    if (score >= hard) return "Hard";
    return "Go around next time";
}

LandingRules LandingRules::read(const std::string& path) {
    return parse(Fields::readFile(path), path);
}

LandingRules LandingRules::parse(const std::string& text, const std::string& path) {
    const toml::table root = Fields::parse(text, path);
    Fields f(root, "", path);
    LandingRules r;
    r.file = path;
    r.format = f.integer("format", "file format", 1, 1);
    r.aimPoint = f.nonNegative("aimPoint", "m", 3000.0);
    r.bounceHeight = f.positive("bounceHeight", "m", 20.0);
    r.stopSpeed = f.positive("stopSpeed", "m/s", 20.0);
    r.cleanTip = f.text("clean");
    r.offRunwayTip = f.text("offRunway");

    Fields words = f.table("words");
    r.butter = words.integer("butter", "points", 0, 100);
    r.smooth = words.integer("smooth", "points", 0, 100);
    r.firm = words.integer("firm", "points", 0, 100);
    r.hard = words.integer("hard", "points", 0, 100);
    words.refuseUnknown();
    // word() takes the first limit reached, so a rising one would hide a word. Equal limits are
    // accepted, though the lower word is then not given out.
    if (!(r.butter >= r.smooth && r.smooth >= r.firm && r.firm >= r.hard))
        words.fail("smooth", "the words' least scores must not rise from butter to hard");

    for (int i = 0; i < kFigures; ++i) {
        Fields t = f.table(kNames[i]);
        Rule& rule = r.rules[size_t(i)];
        rule.good = t.number("good", kUnits[i], 0.0, kMaxValue[i]);
        rule.bad = t.number("bad", kUnits[i], 0.0, kMaxValue[i]);
        // Strictly above, because `LandingScore::cost` divides by bad minus good.
        if (!(rule.bad > rule.good)) t.fail("bad", "must be above good (" + std::string(kUnits[i]) + ")");
        rule.points = t.number("points", "points", 0.0, 100.0);
        rule.tip = t.text("tip");
        t.refuseUnknown();
    }
    f.refuseUnknown();
    return r;
}

std::string LandingRules::defaultPath() {
    return AssetFolder::file("coach/landing.toml");
}

// If the read throws, nothing is stored and the next call tries again. The reference lasts only
// until install() or resetForTests() replaces or drops the set.
const LandingRules& LandingRules::current() {
    if (!shared()) shared() = std::make_unique<LandingRules>(read(defaultPath()));
    return *shared();
}

void LandingRules::install(LandingRules rules) {
    shared() = std::make_unique<LandingRules>(std::move(rules));
}

void LandingRules::resetForTests() {
    shared().reset();
}
