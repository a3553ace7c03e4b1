#pragma once
// Parses the command line into AppOptions. Bad arguments give one clear message and exit code 2.
#include <optional>

#include "app/AppOptions.h"

class CommandLine {
  public:
    static constexpr int kUsageError = 2;
    // The options, or none when the program should exit with `exitCode` (help, version, bad input).
    static std::optional<AppOptions> parse(int argc, char** argv, int& exitCode);
};
