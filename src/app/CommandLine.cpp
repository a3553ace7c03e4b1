/*
 * Turns argv into an AppOptions through CLI11. Each option is bound to a field of one local
 * AppOptions, so the parse fills the fields directly and the checks attached to an option run
 * during that same parse. Number limits come from `numberIn`, which builds both the test and the
 * wording of the refusal. A result is returned only when the whole line was accepted; otherwise
 * the caller gets none and leaves with the exit code that was set.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "app/Version.h"

namespace {
// The longest run a headless --duration or --screenshot-at may ask for: 1 000 000 s (11.6 days) is
// 45 million frames, well inside the frame counter.
constexpr double kLongestRunSeconds = 1e6;
// The strongest steady --wind, m/s along each axis (a gale blows about 25).
constexpr double kStrongestWind = 100.0;

// Ten significant digits keep the limits readable in messages: 1e6 prints as "1000000", where
// plain %g would give "1e+06".
std::string shown(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

// A number from `lo` to `hi` ("nan" and "inf" are refused, as is anything that is not a number).
// `above` excludes `lo` itself.
CLI::Validator numberIn(double lo, double hi, const std::string& unit, bool above = false) {
    // The same phrase serves the help text and both refusals, e.g. "seconds above 0 and at most
    // 1000000" or "hours from 0 to 24".
    const std::string range =
        unit + (above ? " above " + shown(lo) + " and at most " : " from " + shown(lo) + " to ") + shown(hi);
    // The lambda captures by value because the validator is kept by the option and runs after this
    // function has returned. An empty string tells CLI11 that the value is accepted.
    return CLI::Validator(
        [lo, hi, above, range](std::string& text) -> std::string {
            double v = 0.0;
            if (!CLI::detail::lexical_cast(text, v)) return "\"" + text + "\" is not a number of " + range;
            // The range test is written as a negated "inside" so that NaN, which fails every
            // comparison, is refused too; `v < lo || v > hi` would let it through.
            if (!(v >= lo && v <= hi) || (above && v == lo)) return text + " is not a number of " + range;
            return {};
        },
        "NUMBER (" + range + ")");
}
}  // namespace

// Sets `exitCode` on every path: 0 together with the options, otherwise the code to leave with.
std::optional<AppOptions> CommandLine::parse(int argc, char** argv, int& exitCode) {
    AppOptions o;
    CLI::App app{"Aerolark: fly twelve aircraft over an archipelago of islands."};
    app.set_version_flag("--version", std::string("aerolark ") + kAerolarkVersion);

    app.add_flag("--headless", o.headless, "Play without a window, as fast as the machine allows");
    app.add_option("--data-dir", o.dataDir, "Folder of the saved game (default $XDG_DATA_HOME/aerolark)");
    app.add_option("--seed", o.seed, "Seed of the random source, for repeatable runs");
    auto* scene = app.add_option("--scene", o.scene, "Scene to start: Scenes/menu (default), Scenes/world");

    auto* mission =
        app.add_option("--mission", o.mission, "Play mission N (1 to 30)")->check(CLI::Range(1, 30));
    auto* lesson = app.add_option("--lesson", o.lesson, "Play a training lesson, GROUP:N (e.g. LANDING:4)");
    auto* freeFlight = app.add_flag("--free", o.freeFlight, "Free flight");
    auto* tryIt = app.add_option("--try", o.tryAircraft, "Test-fly an aircraft");
    // The four ways to start a flight are mutually exclusive. CLI11 records an exclusion on both
    // options, so each of the six pairs is named just once.
    mission->excludes(lesson, freeFlight, tryIt);
    lesson->excludes(freeFlight, tryIt);
    freeFlight->excludes(tryIt);
    app.add_option("--aircraft", o.aircraft, "Aircraft for free flight");

    app.add_flag("--autopilot", o.autopilot, "Let the autopilot fly");
    app.add_option("--input-mode", o.inputMode,
                   "Steer by tilting the device or by the on-screen yoke: gyroscope or ui (saved, as the "
                   "settings page saves it)")
        ->check(CLI::IsMember({"gyroscope", "ui"}));
    // "3,0,-2" is split at the commas into three values, and the range check applies to each one
    // separately. Fewer or more than three is a usage error.
    app.add_option("--wind", o.wind,
                   "Developer: a steady wind X,Y,Z in world axes instead of the level's (a level of P "
                   "percent blows up to P along x and z)")
        ->delimiter(',')
        ->expected(3)
        ->check(numberIn(-kStrongestWind, kStrongestWind, "metres per second"));
    // The file's existence is checked while parsing, so a wrong path ends as a usage error before
    // any scene loads.
    app.add_option("--input", o.inputScript, "Play an input script (JSON)")->check(CLI::ExistingFile);
    // Zero is refused here, whereas --screenshot-at below accepts 0.
    app.add_option("--duration", o.duration, "Stop after this many seconds of game time")
        ->check(numberIn(0.0, kLongestRunSeconds, "seconds", true));
    app.add_option("--frames", o.frames, "Stop after this many frames")->check(CLI::PositiveNumber);

    auto* shot = app.add_option("--screenshot", o.screenshot, "Write a PNG picture");
    // Given without --screenshot this is an error, since there would be no file to write the
    // picture to.
    app.add_option("--screenshot-at", o.screenshotAt, "Game seconds at which to take the picture")
        ->needs(shot)
        ->check(numberIn(0.0, kLongestRunSeconds, "seconds"));
    app.add_option("--record-audio", o.recordAudio, "Record the sound mix to a WAV file");
    app.add_option("--width", o.width, "Picture width in pixels")->check(CLI::Range(16, 7680));
    app.add_option("--height", o.height, "Picture height in pixels")->check(CLI::Range(16, 4320));
    app.add_option("--report", o.report, "Write a JSON report when the run ends (FILE or -)");

    app.add_option("--view", o.view, "Content viewer: look at a named object");
    app.add_option("--showcase", o.showcase, "Content viewer: show one aircraft turning on a stand");
    app.add_option("--hour", o.hour, "Hour of the day (0 to 24) of the content viewer's and the game's sky")
        ->check(numberIn(0.0, 24.0, "hours"));

    // The help and version exceptions derive from ParseError, so their handlers must come first;
    // otherwise --help would be reported as bad input.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // `exit` prints the help text and returns 0, so asking for help counts as success.
        exitCode = app.exit(e);
        return std::nullopt;
    } catch (const CLI::CallForVersion& e) {
        exitCode = app.exit(e);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        // Bypasses `app.exit`, whose codes differ by kind of error, so that every bad argument
        // ends with kUsageError.
        std::cerr << "aerolark: " << e.what() << "\n(try --help)\n";
        exitCode = kUsageError;
        return std::nullopt;
    }
    // Records that --scene was typed, even with the default's name. The content viewer's starter
    // needs the difference: it loads the world scene unless one was asked for.
    o.sceneGiven = scene->count() > 0;
    exitCode = 0;
    return o;
}
