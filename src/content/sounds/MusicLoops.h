#pragma once
// Calm background music as seamless stereo loops: the menu's tune and the quieter pause music. Both are
// low-passed at 5.5 kHz and their notes' partials stay below 7.2 kHz, so 16 kHz holds all of them.
#include <memory>

class AudioClip;

class MusicLoops {
  public:
    static constexpr int kRate = 16000;  // Hz
    // Sixteen seconds: four chords of soft pads, a bass and a plucked arpeggio, at 60 beats a minute.
    static std::shared_ptr<AudioClip> menu();
    // Twelve seconds of a still pad and a few bell notes in the menu tune's key, for the paused game.
    static std::shared_ptr<AudioClip> pause();
};
