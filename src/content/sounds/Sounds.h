#pragma once
// The game's sounds by name, synthesized on first use and kept for the run. Every clip is made in
// code (no recordings in the repository), is the same on every run, and peaks below full scale.
//
//   loops:   "engine_prop", "engine_jet", "afterburner", "wind", "music_menu", "music_pause"
//   effects: "click", "click2", "click3", "click_fail", "win", "death", "checkpoint", "warning", "pause",
//            "crash", "splash", "flight_chime", "flight_gust"
#include <memory>
#include <string>
#include <vector>

class AudioClip;

class Sounds {
  public:
    // The shared clip; nullptr (and a log line) for an unknown name.
    static std::shared_ptr<AudioClip> get(const std::string& name);
    // A fresh clip, not cached (tests compare two builds).
    static std::shared_ptr<AudioClip> build(const std::string& name);
    static std::vector<std::string> names();
    // Made to be played with loop on, seamlessly.
    static bool isLoop(const std::string& name);
    // Tests only: drop the cache.
    static void resetForTests();
};
