#pragma once
// The small synthesizer behind the game's sounds: noise, filters, tones and envelopes on mono float
// buffers. Everything is deterministic (its own seeded noise, never the game's random source).
//
// Loops are built "circularly": notes that run past the end wrap to the start, and filters run over
// the buffer twice so their state at sample 0 is the state at the end, so a loop has no seam.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AudioClip;

class Synth {
  public:
    using Buffer = std::vector<float>;

    // xorshift32; the same seed gives the same noise on every machine.
    struct Noise {
        uint32_t state;
        explicit Noise(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
        float next();  // uniform in [-1, 1)
    };

    // A tone's colour: relative amplitudes of harmonics 1, 2, 3, ... and how much faster the upper
    // ones decay (0: not at all), for plucked and bell-like sounds.
    struct Timbre {
        std::vector<float> harmonics{1.0f};
        float attack = 0.005f;  // seconds
        float decay = 0.0f;     // e-folding time in seconds of the fundamental; 0: sustained
        float release = 0.05f;  // seconds at the end of the note
        float upperDamping = 0.0f;
        float inharmonic = 0.0f;  // bell stretch: partial k sits at k * (1 + inharmonic * (k - 1))
        float vibratoHz = 0.0f;
        float vibratoDepth = 0.0f;  // fraction of the frequency
    };

    static Buffer silence(float seconds, int rate);
    static Buffer whiteNoise(size_t samples, uint32_t seed);

    // Biquad filters (RBJ cookbook); `circular` for loops.
    static void lowpass(Buffer& b, float hz, int rate, float q = 0.707f, bool circular = false);
    static void highpass(Buffer& b, float hz, int rate, float q = 0.707f, bool circular = false);
    static void bandpass(Buffer& b, float hz, int rate, float q, bool circular = false);

    // Adds a note of `seconds` at `start`, `amp` peak; with `wrap` the tail continues at the start.
    static void addNote(Buffer& b, int rate, double start, double seconds, double hz, float amp,
                        const Timbre& timbre, bool wrap = false);
    // Adds `source` × gain at `start` (wrapping when asked).
    static void mix(Buffer& b, const Buffer& source, size_t start, float gain, bool wrap = false);
    // Multiplies by a linear ramp over the first and last seconds (no clicks at the edges).
    static void fadeEdges(Buffer& b, int rate, float inSeconds, float outSeconds);
    // Scales so the largest magnitude equals `peak`.
    static void normalize(Buffer& b, float peak);
    static float peak(const Buffer& b);

    static std::shared_ptr<AudioClip> mono(const std::string& name, const Buffer& b, int rate);
    static std::shared_ptr<AudioClip> stereo(const std::string& name, const Buffer& left, const Buffer& right,
                                             int rate);
};
