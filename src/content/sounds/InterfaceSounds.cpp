/*
 * Synthesizes the interface's short sounds from a few notes each. Every function picks a timbre,
 * adds notes at set start times to a silent buffer and normalizes last, so the level fits the
 * finished mix. A note's start plus its length stays within the buffer; keep to that when changing
 * times, or lengthen the buffer too.
 */
#include "content/sounds/InterfaceSounds.h"

#include <cmath>

#include "content/sounds/Synth.h"

namespace {
constexpr int R = InterfaceSounds::kRate;

// Note frequencies (Hz), equal temperament from A4 = 440.
constexpr double kA4 = 440.0, kD5 = 587.33, kE5 = 659.26, kFs5 = 739.99, kG5 = 783.99, kA5 = 880.0,
                 kC5 = 523.25, kC6 = 1046.5, kE6 = 1318.51, kB6 = 1975.53;

// Shared by `win`, `death`, `checkpoint` and `cabinChime`, so a change here is heard in all four.
Synth::Timbre bell(float decay) {
    Synth::Timbre t;
    t.harmonics = {1.0f, 0.45f, 0.22f, 0.1f, 0.05f};
    t.attack = 0.004f;
    t.decay = decay;
    t.upperDamping = 1.2f;
    t.inharmonic = 0.002f;
    t.release = 0.03f;
    return t;
}

// A tap: a quickly decaying tone and a click of filtered noise.
std::shared_ptr<AudioClip> tap(const char* name, double hz, float toneDecay, float seconds, uint32_t seed) {
    Synth::Buffer b = Synth::silence(seconds, R);
    Synth::Timbre t;
    t.harmonics = {1.0f, 0.3f};
    t.attack = 0.0008f;
    t.decay = toneDecay;
    t.release = 0.005f;
    Synth::addNote(b, R, 0.0, seconds, hz, 0.8f, t);
    Synth::Buffer n = Synth::whiteNoise(size_t(0.004 * R), seed);
    Synth::highpass(n, 2500.0f, R);
    // Falls with a time constant of 0.8 ms, so over its 4 ms the click drops to about e^-5, under
    // 1 percent.
    for (size_t i = 0; i < n.size(); ++i) n[i] *= float(std::exp(-double(i) / (0.0008 * R)));
    Synth::mix(b, n, 0, 0.35f);
    Synth::fadeEdges(b, R, 0.0005f, 0.004f);
    Synth::normalize(b, 0.5f);
    return Synth::mono(name, b, R);
}
}  // namespace

// The three taps differ in pitch and length together: 2500 Hz lasts 30 ms, 1700 Hz 45 ms and 1150
// Hz 70 ms.
std::shared_ptr<AudioClip> InterfaceSounds::click() {
    return tap("click", 1700.0, 0.007f, 0.045f, 51);
}
std::shared_ptr<AudioClip> InterfaceSounds::click2() {
    return tap("click2", 1150.0, 0.014f, 0.07f, 52);
}
std::shared_ptr<AudioClip> InterfaceSounds::click3() {
    return tap("click3", 2500.0, 0.004f, 0.03f, 53);
}

std::shared_ptr<AudioClip> InterfaceSounds::fail() {
    // Two short low buzzes, two detuned saw-like tones softened by a low pass.
    Synth::Buffer b = Synth::silence(0.36f, R);
    Synth::Timbre saw;
    // Strengths of 1/k are those of a sawtooth. For the 155 Hz tone the 14th lies at 2170 Hz,
    // already above the low pass.
    for (int k = 1; k <= 14; ++k) saw.harmonics.push_back(1.0f / float(k));
    saw.harmonics[0] = 1.0f;
    saw.attack = 0.006f;
    saw.release = 0.03f;
    // The first buzz ends at 0.14 s and the second starts at 0.19 s, which leaves a 50 ms gap
    // between them.
    for (double start : {0.0, 0.19}) {
        Synth::addNote(b, R, start, 0.14, 155.0, 0.5f, saw);
        // 9 Hz above the other tone, so the pair beats nine times a second and sounds rough.
        Synth::addNote(b, R, start, 0.14, 164.0, 0.5f, saw);
    }
    Synth::lowpass(b, 1800.0f, R);
    Synth::normalize(b, 0.5f);
    return Synth::mono("click_fail", b, R);
}

std::shared_ptr<AudioClip> InterfaceSounds::win() {
    // C major rising to a held C6 chord.
    Synth::Buffer b = Synth::silence(1.6f, R);
    const Synth::Timbre t = bell(0.35f);
    Synth::addNote(b, R, 0.00, 0.5, kC5, 0.5f, t);
    Synth::addNote(b, R, 0.12, 0.5, kE5, 0.5f, t);
    Synth::addNote(b, R, 0.24, 0.5, kG5, 0.5f, t);
    const Synth::Timbre held = bell(0.6f);
    // The chord runs to the buffer's very end (0.40 + 1.2 = 1.6 s), so the fade below is what
    // brings it to silence.
    for (double hz : {kC6, kG5, kE5}) Synth::addNote(b, R, 0.40, 1.2, hz, 0.4f, held);
    Synth::fadeEdges(b, R, 0.0f, 0.05f);
    Synth::normalize(b, 0.6f);
    return Synth::mono("win", b, R);
}

std::shared_ptr<AudioClip> InterfaceSounds::death() {
    // A falling A minor: E, C, then a long low A.
    Synth::Buffer b = Synth::silence(1.3f, R);
    Synth::Timbre soft = bell(0.5f);
    // Fewer and weaker overtones than the bell's for the first two notes; the final A keeps the
    // full set.
    soft.harmonics = {1.0f, 0.3f, 0.1f};
    Synth::addNote(b, R, 0.00, 0.35, kE5, 0.5f, soft);
    Synth::addNote(b, R, 0.22, 0.35, kC5, 0.5f, soft);
    Synth::addNote(b, R, 0.44, 0.86, kA4, 0.55f, bell(0.45f));
    Synth::fadeEdges(b, R, 0.0f, 0.05f);
    Synth::normalize(b, 0.5f);
    return Synth::mono("death", b, R);
}

std::shared_ptr<AudioClip> InterfaceSounds::checkpoint() {
    Synth::Buffer b = Synth::silence(0.55f, R);
    Synth::addNote(b, R, 0.0, 0.3, kE6, 0.5f, bell(0.12f));
    // Enters while the first note still sounds, so the two overlap for 0.22 s.
    Synth::addNote(b, R, 0.08, 0.45, kB6, 0.5f, bell(0.18f));
    Synth::normalize(b, 0.5f);
    return Synth::mono("checkpoint", b, R);
}

std::shared_ptr<AudioClip> InterfaceSounds::warning() {
    // Two firm beeps of a softened square wave.
    Synth::Buffer b = Synth::silence(0.37f, R);
    Synth::Timbre square;
    // A square wave has odd harmonics only, hence the zeros at the second and fourth.
    square.harmonics = {1.0f, 0.0f, 0.25f, 0.0f, 0.1f};
    square.attack = 0.005f;
    square.release = 0.02f;
    Synth::addNote(b, R, 0.0, 0.14, kA5, 0.5f, square);
    Synth::addNote(b, R, 0.22, 0.14, kA5, 0.5f, square);
    Synth::normalize(b, 0.5f);
    return Synth::mono("warning", b, R);
}

std::shared_ptr<AudioClip> InterfaceSounds::pause() {
    Synth::Buffer b = Synth::silence(0.4f, R);
    Synth::Timbre soft;
    soft.harmonics = {1.0f, 0.15f};
    soft.attack = 0.006f;
    soft.decay = 0.12f;
    soft.release = 0.03f;
    Synth::addNote(b, R, 0.0, 0.2, kG5, 0.5f, soft);
    // The lower note comes second, so the pair falls, and it overlaps the first by 0.1 s.
    Synth::addNote(b, R, 0.1, 0.3, kD5, 0.5f, soft);
    Synth::normalize(b, 0.45f);
    return Synth::mono("pause", b, R);
}

std::shared_ptr<AudioClip> InterfaceSounds::cabinChime() {
    Synth::Buffer b = Synth::silence(1.8f, R);
    Synth::addNote(b, R, 0.0, 1.0, kA5, 0.5f, bell(0.5f));
    // Starts under the first note, which lasts until 1.0 s, and fills the rest of the buffer (0.55
    // + 1.25 = 1.8 s).
    Synth::addNote(b, R, 0.55, 1.25, kFs5, 0.5f, bell(0.6f));
    Synth::fadeEdges(b, R, 0.0f, 0.05f);
    Synth::normalize(b, 0.45f);
    return Synth::mono("flight_chime", b, R);
}
