#pragma once
// What a window run's frames cost, counted at the buffer swap: the median of the frames counted in
// each whole wall-clock second, the worst such second, and the 99th percentile of the frame intervals.
// The first frame (the scene's build) is left out of the intervals.
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class FrameStats {
  public:
    using Clock = std::chrono::steady_clock;

    void frameShown(Clock::time_point at);
    // One frame's milliseconds spent in a named part (a phase of the frame, a render pass).
    void partCost(const std::string& part, double ms) { parts_[part].push_back(ms); }
    // One frame's count of something (draws, triangles); frameCounts gets the medians.
    void count(const std::string& what, double n) { counts_[what].push_back(n); }
    bool empty() const { return intervalsMs_.empty(); }
    // Adds fpsMedian, fpsWorstSecond, frameMedianMs and frameP99Ms to a report, and frameSplitMs: the
    // median of each part.
    void addTo(nlohmann::json& report) const;

    static double percentile(std::vector<double> values, double p);

  private:
    Clock::time_point first_{}, last_{};
    bool started_ = false;
    std::vector<double> intervalsMs_;
    std::vector<int> perSecond_;
    std::map<std::string, std::vector<double>> parts_;
    std::map<std::string, std::vector<double>> counts_;  // frames shown in second k after the first frame
};
