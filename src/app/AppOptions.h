#pragma once
// Everything the command line can ask for. Defaults are the windowed game on the menu scene.
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    std::string dataDir;  // empty: the platform's default data folder
    std::optional<uint64_t> seed;
    std::string scene = "Scenes/menu";
    bool sceneGiven = false;

    // What to play (at most one of them).
    std::optional<int> mission;  // 1-based, as the player sees them
    std::string lesson;          // "GROUP:N", e.g. "LANDING:4"
    bool freeFlight = false;
    std::string tryAircraft;
    std::string aircraft;

    bool autopilot = false;
    std::string inputMode;    // "gyroscope" or "ui": saved as the settings page saves it; empty: keep
    std::vector<float> wind;  // empty, or a steady wind x, y, z (a stand-in until the weather)
    std::string inputScript;
    std::optional<double> duration;  // simulated seconds
    std::optional<int> frames;

    std::string screenshot;
    std::optional<double> screenshotAt;  // game seconds
    std::string recordAudio;
    int width = 1280;
    int height = 720;
    std::string report;  // a file, or "-" for standard output
    // Frames per second a window aims at: 0 for no limit; none: the game's own (with vsync on a desktop).
    std::optional<int> fps;

    // Content viewer.
    std::string view;
    std::string showcase;
    std::optional<float> hour;

    // Seconds of game time per headless frame.
    static constexpr double kHeadlessFrameTime = 1.0 / 45.0;
};
