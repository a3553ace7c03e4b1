/*
 * Holds two process-wide hook lists, which start and runEnded walk in registration order until one
 * hook gives an answer.
 */
#include "app/AppHooks.h"

#include <vector>

namespace {
// Built on first call, so registering works even during static initialisation.
std::vector<AppHooks::Starter>& starters() {
    static std::vector<AppHooks::Starter> s;
    return s;
}
std::vector<AppHooks::RunEnd>& runEnds() {
    static std::vector<AppHooks::RunEnd> r;
    return r;
}
}  // namespace

void AppHooks::addStarter(Starter starter) {
    starters().push_back(std::move(starter));
}
void AppHooks::addRunEnd(RunEnd hook) {
    runEnds().push_back(std::move(hook));
}

AppHooks::Start AppHooks::start(const AppOptions& options, World& world) {
    for (const auto& s : starters()) {
        const Start result = s(options, world);
        // Failed stops the search too.
        if (result != Start::NotMine) return result;
    }
    return Start::NotMine;
}

std::optional<std::string> AppHooks::runEnded(World& world) {
    // A hook must not add or clear run-end hooks here: that can invalidate the loop's iterators.
    for (const auto& r : runEnds())
        if (auto outcome = r(world)) return outcome;
    return std::nullopt;
}

void AppHooks::clear() {
    starters().clear();
    runEnds().clear();
}
