#pragma once
// Reading and writing RIFF WAVE files of 16-bit PCM (and reading 8-bit and 32-bit float PCM), the
// format of authored clips and of the recorded mix. Samples are interleaved by channel.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class WavFile {
  public:
    struct Data {
        int channels = 0;
        int sampleRate = 0;
        std::vector<int16_t> samples;  // interleaved; frames = samples.size() / channels
    };

    // Reads a whole file. On failure returns false and sets `error` to a message naming the file.
    static bool read(const std::string& path, Data& out, std::string& error);
    // Writes a whole file at once.
    static bool write(const std::string& path, const Data& data, std::string& error);

    // A file written piece by piece (the recorded mix); the header is completed by close().
    WavFile() = default;
    WavFile(const WavFile&) = delete;
    WavFile& operator=(const WavFile&) = delete;
    ~WavFile();
    bool open(const std::string& path, int channels, int sampleRate, std::string& error);
    void append(const int16_t* interleaved, size_t frames);
    // Completes the header; further appends are ignored.
    void close();
    bool isOpen() const { return file_ != nullptr; }
    size_t framesWritten() const { return frames_; }

  private:
    void writeHeader();

    std::FILE* file_ = nullptr;
    int channels_ = 0;
    int sampleRate_ = 0;
    size_t frames_ = 0;
};
