#include "content/sounds/MusicLoops.h"

#include <cmath>
#include <vector>

#include "content/sounds/Synth.h"

namespace {
constexpr int R = MusicLoops::kRate;

// MIDI note number to Hz.
double hz(int note) {
    // Twelve notes double the frequency: 69 gives 440 Hz, 57 gives 220 and 45 gives 110.
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Both tunes index tones up to 3 without a check, so each chord needs at least four.
struct Chord {
    int root;                // bass note (MIDI)
    std::vector<int> tones;  // pad and arpeggio notes (MIDI)
};

// Decay stays at zero, so the note holds its level between the slow attack and release.
Synth::Timbre pad() {
    Synth::Timbre t;
    t.harmonics = {1.0f, 0.25f, 0.08f};
    t.attack = 1.2f;
    t.release = 1.6f;
    t.vibratoHz = 4.5f;
    t.vibratoDepth = 0.0015f;
    return t;
}

Synth::Timbre pluck(float decay) {
    Synth::Timbre t;
    t.harmonics = {1.0f, 0.4f, 0.18f, 0.08f};
    t.attack = 0.004f;
    t.decay = decay;
    t.upperDamping = 1.5f;
    t.release = 0.1f;
    return t;
}

// Pads slightly detuned between the ears for width; the seam is hidden by writing every tail past
// the end back over the start.
void addPads(Synth::Buffer& left, Synth::Buffer& right, const std::vector<Chord>& chords, double chordSeconds,
             float amp) {
    const Synth::Timbre t = pad();
    for (size_t c = 0; c < chords.size(); ++c)
        for (int note : chords[c].tones) {
            const double start = double(c) * chordSeconds;
            // Each note outlasts its chord by a second, so its release overlaps the next chord's
            // attack. In the menu tune the last chord runs from 12 to 17 s, and its final second
            // lands on 0 to 1 s.
            Synth::addNote(left, R, start, chordSeconds + 1.0, hz(note), amp, t, true);
            // A factor of 1.003 is about 5 cents: 220 Hz becomes 220.66 Hz.
            Synth::addNote(right, R, start, chordSeconds + 1.0, hz(note) * 1.003, amp, t, true);
        }
}

void finish(Synth::Buffer& left, Synth::Buffer& right, float peak) {
    Synth::lowpass(left, 5500.0f, R, 0.707f, true);
    Synth::lowpass(right, 5500.0f, R, 0.707f, true);
    // One gain from the louder channel serves both, which keeps the stereo balance. A silent pair
    // is left alone to avoid dividing by zero.
    const float p = std::max(Synth::peak(left), Synth::peak(right));
    if (p > 0.0f)
        for (size_t i = 0; i < left.size(); ++i) {
            left[i] *= peak / p;
            right[i] *= peak / p;
        }
}
}  // namespace

std::shared_ptr<AudioClip> MusicLoops::menu() {
    // Cmaj7, Am7, Fmaj7, G6 — four seconds each.
    const std::vector<Chord> chords = {
        {36, {55, 59, 60, 64}}, {45, {55, 57, 60, 64}}, {41, {53, 57, 60, 64}}, {43, {55, 59, 62, 64}}};
    const double chordSeconds = 4.0;
    Synth::Buffer left = Synth::silence(float(chordSeconds * chords.size()), R), right = left;
    addPads(left, right, chords, chordSeconds, 0.05f);

    Synth::Timbre bass = pluck(2.0f);
    bass.harmonics = {1.0f, 0.2f};
    bass.attack = 0.03f;
    // The bass is rendered once and mixed equally into both channels, which keeps it in the
    // centre.
    Synth::Buffer line(left.size(), 0.0f);
    for (size_t c = 0; c < chords.size(); ++c)
        Synth::addNote(line, R, double(c) * chordSeconds, chordSeconds - 0.1, hz(chords[c].root), 0.16f, bass,
                       true);
    Synth::mix(left, line, 0, 1.0f, true);
    Synth::mix(right, line, 0, 1.0f, true);

    // Eighth notes an octave up, gently panned from side to side.
    const int pattern[8] = {0, 1, 2, 3, 2, 1, 0, 2};
    const Synth::Timbre p = pluck(0.55f);
    for (size_t c = 0; c < chords.size(); ++c)
        for (int n = 0; n < 8; ++n) {
            // Rendered apart so that one note can be mixed at two gains. It rings 1.3 s against a
            // step of 0.5 s, so neighbouring notes overlap.
            Synth::Buffer note(size_t(1.3 * R), 0.0f);
            Synth::addNote(note, R, 0.0, 1.3, hz(chords[c].tones[size_t(pattern[n])] + 12), 0.07f, p);
            const size_t at = size_t((double(c) * chordSeconds + n * 0.5) * R);
            const float pan = 0.5f + 0.3f * std::sin(float(n) * 0.8f);
            // The two gains add up to 1.4 at every pan. For n = 2 the pan is about 0.8, giving
            // 0.52 left and 0.88 right.
            Synth::mix(left, note, at, 1.0f - pan * 0.6f, true);
            Synth::mix(right, note, at, 0.4f + pan * 0.6f, true);
        }
    finish(left, right, 0.5f);
    return Synth::stereo("music_menu", left, right, R);
}

std::shared_ptr<AudioClip> MusicLoops::pause() {
    // A still pad on E and B with a few bell notes of E, G and B: it stands alone on a paused game and
    // sits inside every chord of the menu's tune (the game resumes that on its pages too, so the two
    // may sound together).
    const std::vector<Chord> still = {{40, {52, 59, 64}}};
    const double seconds = 12.0;
    Synth::Buffer left = Synth::silence(float(seconds), R), right = left;
    addPads(left, right, still, seconds, 0.05f);
    const Synth::Timbre bell = pluck(0.9f);
    const struct {
        double at;
        int note;
        float pan;  // 0 left .. 1 right
    } bells[] = {{0.5, 76, 0.3f}, {3.5, 79, 0.7f}, {6.5, 83, 0.4f}, {9.5, 79, 0.6f}};
    for (const auto& b : bells) {
        Synth::Buffer note(size_t(2.0 * R), 0.0f);
        Synth::addNote(note, R, 0.0, 2.0, hz(b.note), 0.05f, bell);
        const size_t at = size_t(b.at * R);
        Synth::mix(left, note, at, 1.0f - b.pan * 0.6f, true);
        Synth::mix(right, note, at, 0.4f + b.pan * 0.6f, true);
    }
    finish(left, right, 0.35f);
    return Synth::stereo("music_pause", left, right, R);
}
