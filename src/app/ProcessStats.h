#pragma once
// Start-up and memory figures of this process for the run's report: seconds from the start of main
// to a moment, and the peak resident memory so far.
#include <chrono>

class ProcessStats {
  public:
    // Called first thing in main; the clock starts there.
    static void markStart();
    static double secondsSinceStart();
    static double secondsAt(std::chrono::steady_clock::time_point t);
    // The peak resident set (VmHWM) in MiB, 0 where the system does not say.
    static double peakResidentMiB();
    // The resident set now (VmRSS) in MiB.
    static double residentMiB();
};
