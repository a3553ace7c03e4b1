/*
 * Gathers the timing of shown frames and condenses it into report figures. `frameShown` feeds two
 * series, the intervals between frames and the number of frames in each second, while part costs
 * and counts are collected by name beside them. `addTo` reduces them with `percentile` and changes
 * nothing it has stored. It writes nothing at all until a second frame has been shown.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>

// The first call only sets the origin, so n frames give n - 1 intervals. Times must not run
// backwards, as the second's index is unsigned.
void FrameStats::frameShown(Clock::time_point at) {
    if (!started_) {
        started_ = true;
        first_ = last_ = at;
        return;
    }
    intervalsMs_.push_back(std::chrono::duration<double, std::milli>(at - last_).count());
    last_ = at;
    const size_t second = size_t(std::chrono::duration<double>(at - first_).count());
    // A frame 2.4 s after the first counts in entry 2. Seconds skipped by a long stall are filled
    // with 0 and so show up as the worst second.
    if (perSecond_.size() <= second) perSecond_.resize(second + 1, 0);
    perSecond_[second]++;
}

// Takes a copy because it sorts; the caller's series stay in the order of recording.
double FrameStats::percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // Nearest rank: the smallest value at or above p of them.
    const size_t rank = size_t(std::ceil(p / 100.0 * double(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

void FrameStats::addTo(nlohmann::json& report) const {
    if (intervalsMs_.empty()) return;
    // Only whole seconds count: the last, cut short by the run's end, would read low.
    std::vector<double> seconds(perSecond_.begin(), perSecond_.end());
    // Counts of 60, 58 and 20 leave 60 and 58: the worst is 58, and so is the median, as nearest
    // rank takes the lower of two middle values.
    if (seconds.size() > 1) seconds.pop_back();
    const auto round2 = [](double v) { return std::round(v * 100.0) / 100.0; };
    double fpsMedian = 0.0, worst = 0.0;
    // Two or more entries leave at least one after the pop, so `min_element` has a value to point
    // to.
    if (perSecond_.size() > 1) {
        fpsMedian = percentile(seconds, 50.0);
        worst = *std::min_element(seconds.begin(), seconds.end());
    } else {
        // A run under two seconds: the mean rate of what it showed.
        double total = 0.0;
        for (double ms : intervalsMs_) total += ms;
        // 30 intervals adding up to 500 ms give 60 frames per second; a total of zero gives 0
        // instead of a division by zero.
        fpsMedian = worst = total > 0.0 ? 1000.0 * double(intervalsMs_.size()) / total : 0.0;
    }
    report["fpsMedian"] = round2(fpsMedian);
    report["fpsWorstSecond"] = round2(worst);
    report["frameMedianMs"] = round2(percentile(intervalsMs_, 50.0));
    report["frameP99Ms"] = round2(percentile(intervalsMs_, 99.0));
    if (!parts_.empty()) {
        nlohmann::json split = nlohmann::json::object();
        for (const auto& [part, ms] : parts_)
            split[part] = std::round(percentile(ms, 50.0) * 1000.0) / 1000.0;
        report["frameSplitMs"] = split;
    }
    if (!counts_.empty()) {
        nlohmann::json counts = nlohmann::json::object();
        // Nearest rank picks a recorded value, never an average, so whole counts stay whole.
        for (const auto& [what, n] : counts_) counts[what] = percentile(n, 50.0);
        report["frameCounts"] = counts;
    }
}
