#pragma once
// Calm background music as seamless stereo loops: the menu's tune and the quieter pause music.
#include <memory>

class AudioClip;

class MusicLoops {
  public:
    static constexpr int kRate = 32000;  // Hz
    // Sixteen seconds: four chords of soft pads, a bass and a plucked arpeggio, at 60 beats a minute.
    static std::shared_ptr<AudioClip> menu();
    // Twelve seconds of pads and a few bell notes, for the paused game.
    static std::shared_ptr<AudioClip> pause();
};
