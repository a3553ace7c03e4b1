#pragma once
// The JSON object a run writes when it ends (--report). The app fills the run's own fields; each
// subsystem that has something to say adds a section filler.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class RunReport {
  public:
    using Filler = std::function<void(nlohmann::json&)>;
    static void addFiller(Filler filler);
    // The run's fields plus every filler's.
    static nlohmann::json build(nlohmann::json runFields);
    // Writes the report to a file, or to standard output for "-"; false with a message on failure.
    static bool write(const nlohmann::json& report, const std::string& target);

  private:
    static std::vector<Filler>& fillers();
};
