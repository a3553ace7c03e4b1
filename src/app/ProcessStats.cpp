/*
 * Measures this process for the run's report: elapsed time against one stored start moment on the
 * steady clock, and memory read afresh from /proc/self/status at each call.
 */
#include "app/ProcessStats.h"

#include <fstream>
#include <string>

namespace {
// Without an earlier `markStart`, the clock starts at the first query instead.
std::chrono::steady_clock::time_point& startTime() {
    static std::chrono::steady_clock::time_point t = std::chrono::steady_clock::now();
    return t;
}

// A "Vm...:  1234 kB" line of /proc/self/status, in MiB.
double statusMiB(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    // The colon must follow the name directly, so a longer field with the same beginning does not
    // match. "VmHWM:  20480 kB" gives 20: `stod` skips the blanks and stops at the unit. A file
    // that cannot be opened yields no lines and so 0.
    while (std::getline(in, line))
        if (line.compare(0, field.size(), field) == 0 && line.size() > field.size() &&
            line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
    return 0.0;
}
}  // namespace

void ProcessStats::markStart() {
    startTime() = std::chrono::steady_clock::now();
}

double ProcessStats::secondsSinceStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime()).count();
}

double ProcessStats::secondsAt(std::chrono::steady_clock::time_point t) {
    // Negative for a moment before the start.
    return std::chrono::duration<double>(t - startTime()).count();
}

double ProcessStats::peakResidentMiB() {
    return statusMiB("VmHWM");
}
double ProcessStats::residentMiB() {
    return statusMiB("VmRSS");
}
