// Linked into every test executable: tests render offscreen and play sound into the null device unless
// the caller's environment says otherwise, and never touch the user's home. Each test program gets a
// fresh home folder of its own (removed when it ends), so a game the test starts without --data-dir
// saves there, and Mesa keeps no shader cache.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string& testHome() {
    static std::string path;
    return path;
}

void removeTestHome() {
    std::error_code ec;
    if (!testHome().empty()) std::filesystem::remove_all(testHome(), ec);
}

const bool kEnvironmentSet = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    std::string pattern = (std::filesystem::temp_directory_path() / "aerolark-test-home-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    testHome() = pattern;
    setenv("HOME", pattern.c_str(), 1);
    setenv("XDG_DATA_HOME", (pattern + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (pattern + "/cache").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (pattern + "/config").c_str(), 1);
    // Forked children end with _exit, so only the program that made the folder removes it.
    std::atexit(removeTestHome);
    return true;
}();

}  // namespace
