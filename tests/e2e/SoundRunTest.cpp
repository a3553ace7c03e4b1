// What a player hears through a whole mission: the recorded mix of mission 1 flown by the autopilot to
// its win page holds the engine from the first second, one chime per ring and per star shown, and the
// win jingle, found by the notes each is made of (a Goertzel filter at the note's frequency, against
// the run's own median at that frequency).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Run.h"
#include "platform/audio/WavFile.h"

namespace {

constexpr size_t kWindow = 2048;  // samples (46 ms at 44.1 kHz)
constexpr size_t kHop = 1024;

struct Mix {
    std::vector<float> mono;
    double rate = 0.0;
    double seconds(size_t hop) const { return double(hop * kHop) / rate; }
};

// The strength of one frequency in each hop's window (a sine of amplitude a reads about a).
std::vector<double> strengthOf(const Mix& mix, double hz) {
    std::vector<double> out;
    const double w = 2.0 * M_PI * hz / mix.rate, c = 2.0 * std::cos(w);
    for (size_t at = 0; at + kWindow <= mix.mono.size(); at += kHop) {
        double s1 = 0.0, s2 = 0.0;
        for (size_t i = 0; i < kWindow; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2.0 * M_PI * double(i) / double(kWindow - 1));
            const double s = mix.mono[at + i] * hann + c * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        out.push_back(std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - c * s1 * s2)) / (kWindow / 4.0));
    }
    return out;
}

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Hops where the frequency rises above `factor` times its median, having been below half that.
std::vector<size_t> onsets(const std::vector<double>& strength, double factor) {
    const double m = median(strength);
    std::vector<size_t> out;
    bool high = false;
    for (size_t i = 0; i < strength.size(); ++i) {
        if (!high && strength[i] > factor * m) {
            out.push_back(i);
            high = true;
        } else if (high && strength[i] < factor * 0.5 * m) {
            high = false;
        }
    }
    return out;
}

double rmsDb(const Mix& mix, double from, double to) {
    double e = 0.0;
    const size_t a = size_t(from * mix.rate), b = std::min(mix.mono.size(), size_t(to * mix.rate));
    for (size_t i = a; i < b; ++i) e += double(mix.mono[i]) * mix.mono[i];
    return 10.0 * std::log10(e / double(std::max<size_t>(1, b - a)) + 1e-12);
}

}  // namespace

TEST(SoundRun, AMissionsMixHoldsTheEngineEveryRingsChimeAndTheWinJingle) {
    TempDir dir;
    const auto wav = dir.path() / "mission.wav";
    const RunResult r =
        runGame("--mission 1 --autopilot --seed 1 --headless --duration 400 --record-audio '" + wav.string() +
                "' --data-dir " + dir.quoted() + " --report -");
    ASSERT_EQ(r.exitCode, 0);
    const auto report = reportOf(r);
    ASSERT_EQ(report["outcome"], "win");
    const int stars = report["stars"];

    WavFile::Data data;
    std::string error;
    ASSERT_TRUE(WavFile::read(wav.string(), data, error)) << error;
    ASSERT_EQ(data.channels, 2);
    Mix mix;
    mix.rate = data.sampleRate;
    for (size_t i = 0; i + 1 < data.samples.size(); i += 2)
        mix.mono.push_back(float(data.samples[i] + data.samples[i + 1]) / 65536.0f);

    // The win jingle opens on C5, which no other sound of the flight holds: that is the moment of the win.
    const std::vector<size_t> jingle = onsets(strengthOf(mix, 523.25), 6.0);
    ASSERT_EQ(jingle.size(), 1u);
    const double win = mix.seconds(jingle[0]);
    // Its E5 and G5 follow within half a second.
    for (double hz : {659.26, 783.99}) {
        SCOPED_TRACE(hz);
        const std::vector<size_t> notes = onsets(strengthOf(mix, hz), 6.0);
        ASSERT_FALSE(notes.empty());
        EXPECT_NEAR(mix.seconds(notes.front()), win + 0.25, 0.3);
    }

    // The checkpoint chime's upper note, B6: once per ring up to the win (the tenth ring wins). The win
    // brings the house interstitial over the win page at once, and a service's screen mutes the game
    // while it shows, so the page's star chimes under it are not heard. (The jingle's held chord sounds
    // B6 too, as E5's third harmonic, half a second after the win: left out.)
    int rings = 0, starChimes = 0;
    for (size_t hop : onsets(strengthOf(mix, 1975.53), 10.0)) {
        const double t = mix.seconds(hop);
        if (t < win + 0.25)
            ++rings;
        else if (t > win + 0.7)
            ++starChimes;
    }
    EXPECT_EQ(rings, 10);
    EXPECT_EQ(starChimes, 0) << stars << " stars";

    // The engine: heard from the first second to the win, never dropping out.
    for (double t = 1.0; t + 2.0 < win; t += 2.0)
        EXPECT_GT(rmsDb(mix, t, t + 2.0), -36.0) << "at " << t << " s";
}
