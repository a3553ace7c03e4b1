#pragma once
// Runs the game binary and captures what it prints, for end-to-end tests.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/TempDir.h"

struct RunResult {
    int exitCode = -1;
    std::string out;  // standard output only; the log goes to standard error
};

inline std::filesystem::path binaryDir() {
    return AEROLARK_BINARY_DIR;
}

// `args` is passed through the shell; tests quote their own paths (the binary's is quoted here, so a
// build folder whose path holds a space works). With `captureLog` the result holds
// what the game logged (standard error) instead of what it printed.
inline RunResult runGame(const std::string& args, bool captureLog = false) {
    const std::string cmd = "'" + (binaryDir() / "aerolark").string() + "' " + args +
                            (captureLog ? " 2>&1 >/dev/null" : " 2>/dev/null");
    RunResult r;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

inline nlohmann::json reportOf(const RunResult& r) {
    return nlohmann::json::parse(r.out, nullptr, false);
}

// The word that follows each `marker` in `text` (up to a blank or the line's end), in order: reads
// values off log lines ("autopilot t=" gives the game second of every trace line).
inline std::vector<std::string> wordsAfter(const std::string& text, const std::string& marker) {
    std::vector<std::string> out;
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        const size_t from = at + marker.size();
        out.push_back(text.substr(from, text.find_first_of(" \n", from) - from));
    }
    return out;
}
