/*
 * Turns samples, floats or a WAV file into clips; the loaders all end in fromSamples, so the
 * constructor's limits apply to each of them.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/audio/WavFile.h"

namespace {
// Atomic, so clips made on different threads still get different ids.
std::atomic<uint64_t> gNextClipId{1};
}

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(std::clamp(channels, 1, 2)),
      sampleRate_(std::max(1, sampleRate)),
      id_(gNextClipId++) {
    // Drops an incomplete last frame: 5 stereo values become 4. The clamp to 1 or 2 channels rules
    // out a division by zero.
    samples_.resize(samples_.size() - samples_.size() % size_t(channels_));
}

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::string name, std::vector<int16_t> samples,
                                                  int channels, int sampleRate) {
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::fromFloats(std::string name, const std::vector<float>& samples,
                                                 int channels, int sampleRate) {
    // Scaling by 32767 keeps both ends within 16 bits: 1.0 gives 32767, -1.0 gives -32767 and 0.5
    // gives 16384.
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return fromSamples(std::move(name), std::move(pcm), channels, sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::loadWav(const std::string& path, std::string& error) {
    WavFile::Data data;
    if (!WavFile::read(path, data, error)) return nullptr;
    // The clip is named after the part behind the last slash, or the whole path when there is
    // none.
    std::string name = path;
    if (const auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    return fromSamples(std::move(name), std::move(data.samples), data.channels, data.sampleRate);
}
