#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Holds coefficients already divided by a0, plus the last two inputs and outputs. The state is
// kept in double so rounding does not build up in the feedback.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    float step(float x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return float(y);
    }
};

enum class Kind { Low, High, Band };

Biquad design(Kind kind, float hz, int rate, float q) {
    // The cutoff is held between 1 Hz and 0.49 of the rate, 10804.5 Hz at 22050, so it stays below
    // Nyquist.
    const double w = 2.0 * kPi * std::clamp(double(hz), 1.0, rate * 0.49) / rate;
    // The floor on q prevents a division by zero.
    const double alpha = std::sin(w) / (2.0 * std::max(0.05f, q));
    const double c = std::cos(w);
    double b0, b1, b2;
    switch (kind) {
        case Kind::Low:
            b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
            break;
        case Kind::High:
            b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
            break;
        default:
            b0 = alpha, b1 = 0, b2 = -alpha;
            break;  // band pass, 0 dB peak
    }
    const double a0 = 1 + alpha;
    return Biquad{b0 / a0, b1 / a0, b2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

// Sine and cosine of a small angle by their series, or the library's where it is not small.
double sinOf(double x, bool small) {
    if (!small) return std::sin(x);
    const double x2 = x * x;
    return x * (1.0 - x2 / 6.0 * (1.0 - x2 / 20.0 * (1.0 - x2 / 42.0)));
}
double cosOf(double x, bool small) {
    if (!small) return std::cos(x);
    const double x2 = x * x;
    return 1.0 - x2 / 2.0 * (1.0 - x2 / 12.0 * (1.0 - x2 / 30.0 * (1.0 - x2 / 56.0)));
}

// The filter is taken by value, so each run starts from its own zero state. The warm-up pass
// discards its output, and an empty buffer passes through unchanged.
void run(Synth::Buffer& b, Biquad f, bool circular) {
    if (circular)
        for (float x : b) f.step(x);  // warm the state up on one full turn of the loop
    for (float& x : b) x = f.step(x);
}

}  // namespace

float Synth::Noise::next() {
    // A zero state would stay zero for ever, which is why the constructor replaces a zero seed.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(state) / 2147483648.0f - 1.0f;
}

Synth::Buffer Synth::silence(float seconds, int rate) {
    return Buffer(size_t(std::lround(seconds * rate)), 0.0f);
}

Synth::Buffer Synth::whiteNoise(size_t samples, uint32_t seed) {
    Noise n(seed);
    Buffer b(samples);
    for (float& x : b) x = n.next();
    return b;
}

void Synth::lowpass(Buffer& b, float hz, int rate, float q, bool circular) {
    run(b, design(Kind::Low, hz, rate, q), circular);
}
void Synth::highpass(Buffer& b, float hz, int rate, float q, bool circular) {
    run(b, design(Kind::High, hz, rate, q), circular);
}
void Synth::bandpass(Buffer& b, float hz, int rate, float q, bool circular) {
    run(b, design(Kind::Band, hz, rate, q), circular);
}

void Synth::addNote(Buffer& b, int rate, double start, double seconds, double hz, float amp, const Timbre& t,
                    bool wrap) {
    if (b.empty() || seconds <= 0.0) return;
    const long first = long(std::lround(start * rate));
    const long count = long(std::lround(seconds * rate));
    const long size = long(b.size());
    const double attackSamples = std::max(1e-4f, t.attack) * rate;
    const double releaseSamples = std::max(1e-4f, t.release) * rate;
    // The oscillators are rotating phasors and the decay a running product: a few multiplies per
    // sample instead of a sine and an exponential (the menu music's minutes of notes build in a tenth of
    // a second). Every kResync samples they are set again from the exact angle, so rounding never drifts.
    constexpr long kResync = 2048;
    const double vibratoStep = 2 * kPi * t.vibratoHz / rate;
    const double vibCos = std::cos(vibratoStep), vibSin = std::sin(vibratoStep);
    for (size_t k = 0; k < t.harmonics.size(); ++k) {
        const double partial = double(k + 1) * (1.0 + t.inharmonic * double(k));
        const double f = hz * partial;
        if (f >= rate * 0.45 || t.harmonics[k] == 0.0f) continue;  // keep below Nyquist: no aliasing
        const double decay = t.decay > 0.0f ? t.decay / (1.0 + t.upperDamping * double(k)) : 0.0;
        const double decayStep = decay > 0.0 ? std::exp(-1.0 / (decay * rate)) : 1.0;
        const double step = 2 * kPi * f / rate;
        const double stepCos = std::cos(step), stepSin = std::sin(step);
        // Vibrato as phase modulation: the phase runs ahead of the plain tone by beta (1 - cos(vibrato)).
        const double beta =
            t.vibratoDepth > 0.0f && t.vibratoHz > 0.0f ? t.vibratoDepth * f / t.vibratoHz : 0.0;
        const bool smallBeta = 2.0 * beta < 0.8;  // the series hold to 1e-6 up to 0.8 rad
        const double gain = amp * t.harmonics[k];
        double c = 0.0, s = 0.0, lc = 1.0, ls = 0.0, fall = 1.0;
        long at = wrap ? ((first % size) + size) % size : first;
        for (long i = 0; i < count; ++i, ++at) {
            if (wrap && at == size) at = 0;
            if (i % kResync == 0) {
                // The tone's phase at sample i is (i + 1) steps: it advances before it sounds.
                c = std::cos(double(i + 1) * step);
                s = std::sin(double(i + 1) * step);
                lc = std::cos(double(i) * vibratoStep);
                ls = std::sin(double(i) * vibratoStep);
                if (decay > 0.0) fall = std::exp(-double(i) / (decay * rate));
            }
            double env = std::min(1.0, double(i) / attackSamples) * fall;
            const double toEnd = double(count - i);
            if (toEnd < releaseSamples) env *= toEnd / releaseSamples;
            double y = s;
            if (beta > 0.0) {
                const double m = beta * (1.0 - lc);
                y = s * cosOf(m, smallBeta) + c * sinOf(m, smallBeta);
            }
            if (at >= 0 && at < size) b[size_t(at)] += float(gain * env * y);
            const double c2 = c * stepCos - s * stepSin;
            s = s * stepCos + c * stepSin;
            c = c2;
            const double l2 = lc * vibCos - ls * vibSin;
            ls = ls * vibCos + lc * vibSin;
            lc = l2;
            fall *= decayStep;
        }
    }
}

void Synth::mix(Buffer& b, const Buffer& source, size_t start, float gain, bool wrap) {
    for (size_t i = 0; i < source.size(); ++i) {
        size_t at = start + i;
        if (at >= b.size()) {
            if (!wrap || b.empty()) break;
            // The modulo also covers a source longer than the buffer. With 10 samples, a start of
            // 8 and 5 source samples, the writes go to 8, 9, 0, 1 and 2.
            at %= b.size();
        }
        b[at] += source[i] * gain;
    }
}

void Synth::fadeEdges(Buffer& b, int rate, float inSeconds, float outSeconds) {
    // Clamped so a fade longer than the buffer stays in bounds. A length of zero skips its loop,
    // and with it the division.
    const size_t in = std::min(b.size(), size_t(inSeconds * rate));
    const size_t out = std::min(b.size(), size_t(outSeconds * rate));
    for (size_t i = 0; i < in; ++i) b[i] *= float(i) / float(in);
    // Counts back from the end, so the very last sample becomes exactly zero.
    for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= float(i) / float(out);
}

float Synth::peak(const Buffer& b) {
    float p = 0.0f;
    for (float x : b) p = std::max(p, std::fabs(x));
    return p;
}

void Synth::normalize(Buffer& b, float target) {
    const float p = peak(b);
    // Silence has no peak to scale by and is left as it is.
    if (p <= 0.0f) return;
    for (float& x : b) x *= target / p;
}

std::shared_ptr<AudioClip> Synth::mono(const std::string& name, const Buffer& b, int rate) {
    return AudioClip::fromFloats(name, b, 1, rate);
}

std::shared_ptr<AudioClip> Synth::stereo(const std::string& name, const Buffer& left, const Buffer& right,
                                         int rate) {
    // Straight to interleaved 16-bit: no float copy of the whole loop on the way.
    const size_t frames = std::min(left.size(), right.size());
    std::vector<int16_t> pcm(2 * frames);
    const auto sample = [](float x) { return int16_t(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f)); };
    for (size_t i = 0; i < frames; ++i) {
        pcm[2 * i] = sample(left[i]);
        pcm[2 * i + 1] = sample(right[i]);
    }
    return AudioClip::fromSamples(name, std::move(pcm), 2, rate);
}
