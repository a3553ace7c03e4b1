/*
 * Assembles the run's JSON report by passing the run's own fields through each registered filler,
 * then writes the text to a file or standard output.
 */
#include "app/RunReport.h"

#include <fstream>
#include <iostream>

#include "platform/Log.h"

std::vector<RunReport::Filler>& RunReport::fillers() {
    static std::vector<Filler> f;
    return f;
}

void RunReport::addFiller(Filler filler) {
    fillers().push_back(std::move(filler));
}

nlohmann::json RunReport::build(nlohmann::json runFields) {
    // Fillers run in the order they were added, and a later one overwrites a key already set.
    for (const auto& f : fillers()) f(runFields);
    return runFields;
}

bool RunReport::write(const nlohmann::json& report, const std::string& target) {
    const std::string text = report.dump(2) + "\n";
    if (target == "-") {
        std::cout << text << std::flush;
        return true;
    }
    // Replaces whatever an earlier run left in the file.
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        Log::error("cannot write the report to {}", target);
        return false;
    }
    return true;
}
