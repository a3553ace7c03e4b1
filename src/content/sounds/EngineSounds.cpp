#include "content/sounds/EngineSounds.h"

#include <cmath>

#include "content/sounds/Synth.h"

namespace {
constexpr double kTau = 6.28318530717958647692;
constexpr int R = EngineSounds::kRate;
// Every periodic part of a loop runs a whole number of cycles over the loop's length, so the last
// sample runs on into the first.
constexpr float kEngineLoop = 2.0f;  // seconds
constexpr float kWindLoop = 4.0f;    // seconds

double t(size_t i) {
    return double(i) / R;
}
}  // namespace

std::shared_ptr<AudioClip> EngineSounds::propeller() {
    // Firing pulses of a four-cylinder engine at about 2400 rpm (80 Hz) with an uneven half-order
    // (40 Hz), through the propeller's blade-pass buzz and a little exhaust noise.
    const double f0 = 80.0;
    Synth::Buffer b = Synth::silence(kEngineLoop, R);
    Synth::Noise phases(11);
    for (int k = 1; k <= 14; ++k) {
        const double amp = 1.0 / std::pow(double(k), 0.9);
        const double phase = (phases.next() + 1.0) * kTau;
        for (size_t i = 0; i < b.size(); ++i) b[i] += float(amp * std::sin(kTau * k * f0 * t(i) + phase));
    }
    for (size_t i = 0; i < b.size(); ++i) b[i] += float(0.35 * std::sin(kTau * f0 * 0.5 * t(i)));
    Synth::Buffer exhaust = Synth::whiteNoise(b.size(), 12);
    Synth::lowpass(exhaust, 1100.0f, R, 0.7f, true);
    for (size_t i = 0; i < b.size(); ++i) {
        const double pulse = 0.55 + 0.45 * std::sin(kTau * f0 * t(i));
        const double lump = 1.0 + 0.07 * std::sin(kTau * 5.0 * t(i)) + 0.04 * std::sin(kTau * 1.5 * t(i));
        b[i] = float((b[i] * 0.22 + exhaust[i] * 0.9 * pulse) * lump);
    }
    Synth::lowpass(b, 2400.0f, R, 0.707f, true);
    Synth::highpass(b, 30.0f, R, 0.707f, true);
    Synth::normalize(b, 0.6f);
    return Synth::mono("engine_prop", b, R);
}

std::shared_ptr<AudioClip> EngineSounds::jet() {
    // Low rumble, a broad roar and the turbine's whine (1850 Hz and its octave) breathing slowly.
    Synth::Buffer rumble = Synth::whiteNoise(size_t(kEngineLoop * R), 21);
    Synth::lowpass(rumble, 380.0f, R, 0.8f, true);
    Synth::Buffer roar = Synth::whiteNoise(rumble.size(), 22);
    Synth::bandpass(roar, 1400.0f, R, 0.6f, true);
    Synth::Buffer b(rumble.size());
    for (size_t i = 0; i < b.size(); ++i) {
        const double breath = 1.0 + 0.15 * std::sin(kTau * 1.5 * t(i));
        const double whine =
            0.05 * std::sin(kTau * 1850.0 * t(i)) + 0.015 * std::sin(kTau * 3700.0 * t(i) + 1.0);
        b[i] = float(rumble[i] * 1.6 + roar[i] * 0.5 * breath + whine * breath);
    }
    Synth::normalize(b, 0.6f);
    return Synth::mono("engine_jet", b, R);
}

std::shared_ptr<AudioClip> EngineSounds::afterburner() {
    // A deep, torn roar with crackles.
    Synth::Buffer b = Synth::whiteNoise(size_t(kEngineLoop * R), 31);
    Synth::lowpass(b, 260.0f, R, 0.9f, true);
    Synth::Buffer body = Synth::whiteNoise(b.size(), 32);
    Synth::bandpass(body, 650.0f, R, 0.5f, true);
    for (size_t i = 0; i < b.size(); ++i) b[i] = b[i] * 2.2f + body[i] * 0.6f;
    Synth::Noise pick(33);
    Synth::Buffer pop = Synth::whiteNoise(size_t(0.006 * R), 34);
    for (size_t i = 0; i < pop.size(); ++i) pop[i] *= float(std::exp(-double(i) / (0.0015 * R)));
    for (int n = 0; n < 70; ++n) {
        const size_t at = size_t((pick.next() + 1.0f) * 0.5f * float(b.size() - 1));
        Synth::mix(b, pop, at, 0.25f + 0.15f * pick.next(), true);
    }
    Synth::lowpass(b, 3500.0f, R, 0.707f, true);
    Synth::normalize(b, 0.7f);
    return Synth::mono("afterburner", b, R);
}

std::shared_ptr<AudioClip> EngineSounds::wind() {
    // Air rushing past, in gusts, with a faint whistle.
    Synth::Buffer air = Synth::whiteNoise(size_t(kWindLoop * R), 41);
    Synth::bandpass(air, 480.0f, R, 0.5f, true);
    Synth::Buffer whistle = Synth::whiteNoise(air.size(), 42);
    Synth::bandpass(whistle, 1150.0f, R, 6.0f, true);
    Synth::Buffer b(air.size());
    for (size_t i = 0; i < b.size(); ++i) {
        const double gust =
            0.6 + 0.3 * std::sin(kTau * 0.5 * t(i)) + 0.12 * std::sin(kTau * 1.25 * t(i) + 0.7);
        const double sing = 0.5 + 0.5 * std::sin(kTau * 0.75 * t(i) + 2.0);
        b[i] = float(air[i] * gust + whistle[i] * 1.5 * sing * gust);
    }
    Synth::normalize(b, 0.5f);
    return Synth::mono("wind", b, R);
}
