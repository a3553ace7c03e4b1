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
    // Starts building these clips now, one after another on a worker thread, so that a scene that asks
    // for them later finds them made (the music's loops take a tenth of a second each, which the window
    // and the data files' start-up hides). get() takes a finished clip, waits for the one being built,
    // or builds a clip that is still queued itself. Unknown names are left out.
    static void prepare(const std::vector<std::string>& names);
    // get() would neither build nor wait.
    static bool ready(const std::string& name);
    // A fresh clip, not cached (tests compare two builds).
    static std::shared_ptr<AudioClip> build(const std::string& name);
    static std::vector<std::string> names();
    // Made to be played with loop on, seamlessly.
    static bool isLoop(const std::string& name);
    // Tests only: stop building ahead and drop the cache.
    static void resetForTests();
};
