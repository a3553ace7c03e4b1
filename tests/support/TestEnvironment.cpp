// Linked into every test executable: tests render offscreen and play sound into the null device unless
// the caller's environment says otherwise.
#include <cstdlib>

namespace {
const bool kEnvironmentSet = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    return true;
}();
}  // namespace
