#pragma once
// A sound: immutable 16-bit PCM samples, mono or stereo, at a sample rate. Clips are shared
// (std::shared_ptr) between the sources that play them; the audio system uploads each clip to the
// sound device once, on its first play. Mono clips can be placed in 3D; stereo clips always play flat.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AudioClip : public std::enable_shared_from_this<AudioClip> {
  public:
    // Interleaved samples; frames = samples.size() / channels.
    static std::shared_ptr<AudioClip> fromSamples(std::string name, std::vector<int16_t> samples,
                                                  int channels, int sampleRate);
    // Floats in [-1, 1] (values beyond are clipped).
    static std::shared_ptr<AudioClip> fromFloats(std::string name, const std::vector<float>& samples,
                                                 int channels, int sampleRate);
    // A WAV file (16-bit, 8-bit or float PCM). Nullptr and a message naming the file on failure.
    static std::shared_ptr<AudioClip> loadWav(const std::string& path, std::string& error);

    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return sampleRate_; }
    // Sample frames (one value per channel each).
    size_t frames() const { return samples_.size() / size_t(channels_); }
    // Seconds.
    float length() const { return sampleRate_ > 0 ? float(frames()) / float(sampleRate_) : 0.0f; }
    const std::vector<int16_t>& samples() const { return samples_; }
    // Unique for the run; the audio system keys its device buffers by it.
    uint64_t id() const { return id_; }

  private:
    std::string name_;
    std::vector<int16_t> samples_;
    int channels_;
    int sampleRate_;
    uint64_t id_;
};
