// Fuzz target: the world's layout file, read and checked as a whole, then its try starts against the
// aircraft. The reader may refuse the text only with its own error, and every place it accepts must
// have a finite position and heading.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/world/WorldFile.h"

namespace {
void expectPlace(const WorldData& w, const RunwayPlace& p) {
    const glm::vec3 at = w.position(p);
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z) || !std::isfinite(w.heading(p)))
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const WorldData w = WorldFile::parse(text, "fuzz.toml");
        WorldFile::checkTryStarts(w, {"PLZ 104", "Cessna 182", "Boeing 777"});
        // The places the game asks for at start-up.
        expectPlace(w, w.defaultStart);
        for (const RunwayPlace& p : w.tryStarts) expectPlace(w, p);
        for (const JobPlace& j : w.jobs) expectPlace(w, j.place);
        for (const HomePlace& h : w.homes) expectPlace(w, h.place);
    } catch (const WorldDataError&) {
    }
    return 0;
}
