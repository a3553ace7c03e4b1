// Fuzz target: the landing coach's rules file. The reader may refuse the text only with its own error;
// rules it accepts must score any landing to 0..100 with a word and a tip.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "flight/LandingRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const LandingRules r = LandingRules::parse(text, "fuzz.toml");
        for (int i = 0; i < LandingRules::kFigures; ++i) {
            const LandingRules::Rule& rule = r.rule(LandingRules::Figure(i));
            if (!(rule.bad > rule.good) || !(rule.points >= 0.0f && rule.points <= 100.0f)) std::abort();
        }
        if (r.word(100).empty() || r.word(0).empty()) std::abort();
    } catch (const LandingRulesError&) {
    }
    return 0;
}
