/*
 * Synthesizes three one-shot noises from filtered noise, swept sines and short notes, with no
 * sample files. Each function shapes its layers with envelopes over time, sums them in one buffer
 * and normalizes last, so the level is set on the finished mix. The noise seeds are fixed numbers,
 * one for each source.
 */
#include "content/sounds/ImpactSounds.h"

#include <cmath>

#include "content/sounds/Synth.h"

namespace {
constexpr double kTau = 6.28318530717958647692;
constexpr int R = ImpactSounds::kRate;
}  // namespace

std::shared_ptr<AudioClip> ImpactSounds::crash() {
    // A falling thump, a burst of torn noise and metal debris ringing out.
    Synth::Buffer b = Synth::silence(1.7f, R);  // the debris rings out by then
    double phase = 0.0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double time = double(i) / R;
        // The phase is summed step by step because the pitch moves: 65 Hz at the start, about 46
        // Hz after 0.08 s, then towards 35 Hz. Computing it as frequency times time would bend the
        // sweep.
        phase += kTau * (35.0 + 30.0 * std::exp(-time / 0.08)) / R;
        // The 2 ms rise keeps the thump from starting with a click.
        b[i] += float(0.9 * std::exp(-time / 0.25) * std::min(1.0, time / 0.002) * std::sin(phase));
    }
    Synth::Buffer burst = Synth::whiteNoise(b.size(), 61);
    Synth::lowpass(burst, 1600.0f, R);
    for (size_t i = 0; i < burst.size(); ++i) {
        const double time = double(i) / R;
        burst[i] *= float(std::exp(-time / 0.35) * std::min(1.0, time / 0.003));
    }
    Synth::mix(b, burst, 0, 1.4f);
    Synth::Noise pick(62);
    Synth::Timbre metal;
    metal.harmonics = {1.0f, 0.6f, 0.4f};
    metal.inharmonic = 0.37f;
    metal.attack = 0.001f;
    metal.decay = 0.09f;
    metal.release = 0.02f;
    for (int n = 0; n < 18; ++n) {
        const double at = 0.02 + 0.9 * double(n) / 18.0 + 0.04 * pick.next();
        const double hz = 900.0 + 700.0 * (pick.next() + 1.0);
        // Later pieces are quieter: 0.25 for the first, about 0.06 for the last (1 - 17/22).
        Synth::addNote(b, R, at, 0.3, hz, 0.25f * float(1.0 - double(n) / 22.0), metal);
    }
    Synth::fadeEdges(b, R, 0.0f, 0.2f);
    Synth::normalize(b, 0.8f);
    return Synth::mono("crash", b, R);
}

std::shared_ptr<AudioClip> ImpactSounds::splash() {
    // A wash of water noise and bubbles rising in pitch.
    Synth::Buffer b = Synth::whiteNoise(size_t(1.4 * R), 71);
    Synth::lowpass(b, 2800.0f, R);
    Synth::highpass(b, 150.0f, R);
    for (size_t i = 0; i < b.size(); ++i) {
        const double time = double(i) / R;
        b[i] *= float(std::min(1.0, time / 0.02) * std::exp(-time / 0.32));
    }
    Synth::Noise pick(72);
    for (int n = 0; n < 24; ++n) {
        const double start = 0.05 + 0.7 * (pick.next() + 1.0) * 0.5;
        const double f0 = 350.0 + 250.0 * (pick.next() + 1.0);
        const size_t first = size_t(start * R), count = size_t(0.035 * R);
        double phase = 0.0;
        for (size_t i = 0; i < count && first + i < b.size(); ++i) {
            const double time = double(i) / R;
            // The pitch climbs by 12 times its start value per second, so a 400 Hz bubble ends its
            // 35 ms near 568 Hz.
            phase += kTau * f0 * (1.0 + 12.0 * time) / R;
            // Half a sine: zero at both ends, so no bubble clicks.
            const double env = std::sin(3.14159265 * double(i) / double(count));
            b[first + i] += float(0.12 * env * std::exp(-start * 2.0) * std::sin(phase));
        }
    }
    Synth::fadeEdges(b, R, 0.0f, 0.1f);
    Synth::normalize(b, 0.7f);
    return Synth::mono("splash", b, R);
}

std::shared_ptr<AudioClip> ImpactSounds::gust() {
    // Rises and falls over two and a half seconds, brightening at its height.
    Synth::Buffer low = Synth::whiteNoise(size_t(2.5 * R), 81);
    // Copied before filtering, so both bands come from the same noise.
    Synth::Buffer high = low;
    Synth::lowpass(low, 500.0f, R);
    Synth::bandpass(high, 1400.0f, R, 1.0f);
    Synth::Buffer b(low.size());
    for (size_t i = 0; i < b.size(); ++i) {
        const double x = double(i) / double(b.size());
        const double env = std::pow(std::sin(3.14159265 * x), 2.0);
        // The high band takes the envelope twice: a quarter of the way in, `env` is 0.5 and the
        // high band's share only 0.25, so brightness peaks with loudness.
        b[i] = float(env * (low[i] * 1.5 + high[i] * 0.6 * env));
    }
    Synth::normalize(b, 0.4f);
    return Synth::mono("flight_gust", b, R);
}
