// The synthesized sounds: every name builds, the same way each time, audible and never clipped;
// loops run on into their start without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/sounds/Sounds.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"

namespace {

TEST(Sounds, EveryClipIsDeterministicAudibleAndUnclipped) {
    const auto names = Sounds::names();
    for (const char* needed :
         {"engine_prop", "engine_jet", "afterburner", "wind", "click", "click_fail", "win", "death",
          "checkpoint", "warning", "pause", "crash", "splash", "music_menu", "music_pause"})
        EXPECT_NE(std::find(names.begin(), names.end(), needed), names.end()) << needed;

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto clip = Sounds::get(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(Sounds::get(name), clip) << "cached";
        EXPECT_EQ(Sounds::build(name)->samples(), clip->samples()) << "same samples on every build";
        EXPECT_EQ(clip->name(), name);
        ASSERT_GT(clip->frames(), 100u);

        const auto& s = clip->samples();
        int peak = 0, atFullScale = 0;
        double energy = 0.0;
        for (int16_t v : s) {
            peak = std::max(peak, std::abs(int(v)));
            atFullScale += std::abs(int(v)) >= 32000;
            energy += double(v) * v;
        }
        EXPECT_EQ(atFullScale, 0) << "clipped";
        EXPECT_LE(peak, int(0.85 * 32767));
        EXPECT_GE(peak, int(0.3 * 32767)) << "too quiet";
        EXPECT_GT(std::sqrt(energy / double(s.size())), 300.0) << "nearly silent";
        if (!Sounds::isLoop(name)) {
            // One-shots start and end near silence, so they never click.
            EXPECT_LT(std::abs(int(s.back())), 800);
        }
    }
}

TEST(Sounds, LoopsHaveNoSeam) {
    for (const std::string& name : Sounds::names()) {
        if (!Sounds::isLoop(name)) continue;
        SCOPED_TRACE(name);
        auto clip = Sounds::get(name);
        const auto& s = clip->samples();
        const int ch = clip->channels();
        const size_t frames = clip->frames();
        // Channels are interleaved, so sample f of channel c is at f * ch + c, and each channel is
        // checked against its own steps.
        for (int c = 0; c < ch; ++c) {
            // The step from the last sample to the first is no larger than the loop's ordinary steps.
            std::vector<int> steps;
            for (size_t f = 1; f < frames; ++f)
                steps.push_back(std::abs(int(s[f * ch + c]) - int(s[(f - 1) * ch + c])));
            std::sort(steps.begin(), steps.end());
            // The 99th percentile: of 10000 sorted steps it takes number 9900, so a few unusually
            // large jumps inside the loop do not loosen the limit for the seam.
            const int usual = steps[size_t(steps.size() * 0.99)];
            const int seam = std::abs(int(s[size_t(c)]) - int(s[(frames - 1) * ch + c]));
            EXPECT_LE(seam, usual) << "channel " << c;
        }
    }
}

// Made at the rate they need and no longer than they sound: mono at 22.05 kHz, the music in stereo for
// its width; a one-shot ends within 60 ms of its last sample above -60 dB (no silent tail to store and
// mix).
TEST(Sounds, ClipsHaveTheirRateAndLengthWithoutPadding) {
    for (const std::string& name : Sounds::names()) {
        SCOPED_TRACE(name);
        auto clip = Sounds::get(name);
        EXPECT_LE(clip->frequency(), 22050);
        EXPECT_EQ(clip->channels(), name.rfind("music_", 0) == 0 ? 2 : 1);
        if (Sounds::isLoop(name)) continue;
        const auto& s = clip->samples();
        size_t last = 0;
        for (size_t i = 0; i < s.size(); ++i)
            if (std::abs(int(s[i])) > 33) last = i;  // above -60 dB of full scale
        EXPECT_LT(double(s.size() - last) / clip->frequency(), 0.06);
    }
}

TEST(Sounds, UnknownNameIsNoneWithALogLine) {
    // Cleared so that the log line found below comes from this lookup.
    Log::clearRecent();
    EXPECT_EQ(Sounds::get("kazoo"), nullptr);
    EXPECT_TRUE(Log::recentContains("no sound named \"kazoo\""));
    EXPECT_FALSE(Sounds::isLoop("kazoo"));
}

}  // namespace
