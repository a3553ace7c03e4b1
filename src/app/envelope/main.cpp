// aerolark-envelope: flies every aircraft (or the named ones) through the test profile on the test
// runway, writing only the control state, and prints a JSON array with one object per aircraft.
// Exit code 0 when every aircraft landed, 1 when one did not, 2 on a bad argument or data file.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/envelope/FlightTest.h"
#include "content/aircraft/AircraftFile.h"
#include "content/aircraft/AircraftTemplates.h"
#include "platform/Log.h"
#include "progress/Vehicles.h"

namespace {
int run(int argc, char** argv) {
    CLI::App app{"Flies each aircraft through the test profile and prints the measured envelope as JSON."};
    std::vector<std::string> names;
    TestPilot::Settings settings;
    bool verbose = false;
    bool compare = false;
    app.add_option("--aircraft", names, "aircraft to fly (catalogue names; default: all twelve)");
    app.add_option("--level-seconds", settings.levelSecondsMax, "longest level flight for the top speed (s)");
    app.add_flag(
        "--no-brake-test", [&](int64_t) { settings.brakeTest = false; }, "skip the brake test");
    app.add_flag("--compare", compare, "add each file's claimed envelope beside the measured one");
    bool handling = false;
    app.add_flag("--handling", handling,
                 "fly the handling profile instead: a full pitch and roll nudge in cruise, then the yoke "
                 "let go; print the largest rates and the settling times");
    app.add_option("--trace", settings.traceInterval,
                   "print the aircraft's state every this many seconds to stderr");
    app.add_flag("--verbose", verbose, "keep the flight model's log lines on stderr");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }
    Log::setQuiet(!verbose);

    try {
        registerAircraftTemplates();
        // The aircraft in hangar order, as the catalogue has them.
        if (names.empty())
            for (const auto& vehicle : Vehicles::instance().all()) names.push_back(vehicle->name);
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "aerolark-envelope: %s\n", e.what());
        return 2;
    }
    for (const auto& name : names)
        if (!AircraftTemplates::data(name)) {
            std::fprintf(stderr, "aerolark-envelope: unknown aircraft \"%s\"\n", name.c_str());
            return 2;
        }

    if (handling) {
        // Exit code 1 when an aircraft did not fly both nudges or did not settle after one.
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        bool allSettled = true;
        for (const auto& name : names) {
            const HandlingResult r = FlightTest::flyHandling(name, settings);
            allSettled = allSettled && r.flown() && r.pitch.settled && r.roll.settled;
            out.push_back(r.toJson());
        }
        std::cout << out.dump(2) << std::endl;
        return allSettled ? 0 : 1;
    }

    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    bool allLanded = true;
    for (const auto& name : names) {
        EnvelopeResult r = FlightTest::fly(name, settings);
        allLanded = allLanded && r.landed();
        nlohmann::ordered_json j = r.toJson();
        if (compare) {
            const AircraftEnvelope& e = AircraftTemplates::data(name)->envelope;
            // As written in the file (one decimal), not as the nearest float prints.
            const auto d = [](float v) { return std::round(double(v) * 10.0) / 10.0; };
            j["claimed"] = {{"liftoffSpeed", d(e.liftoffSpeed)},
                            {"takeoffRoll", d(e.takeoffRoll)},
                            {"climbRate", d(e.climbRate)},
                            {"topSpeed", d(e.topSpeed)},
                            {"rollRate", d(e.rollRate)},
                            {"approachSpeed", d(e.approachSpeed)},
                            {"touchdownSpeed", d(e.touchdownSpeed)},
                            {"landingRoll", d(e.landingRoll)},
                            {"runwayLength", d(e.runwayLength)},
                            {"stopDistance", d(e.stopDistance)}};
        }
        out.push_back(j);
    }
    std::cout << out.dump(2) << std::endl;
    return allLanded ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    // A fault deep in a flight (a broken template, a full disk) ends the tool with a message, not an abort.
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "aerolark-envelope: %s\n", e.what());
        return 1;
    }
}
