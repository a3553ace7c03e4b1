/*
 * Turns WAV bytes into interleaved 16-bit samples and back. Reading loads the whole file, walks
 * its chunks to find the format and the sample bytes, then converts them by sample type. Writing
 * goes through open, append and close: open puts down a header for zero frames, append adds
 * samples and counts frames, and close goes back to rewrite the header with the final sizes. The
 * one-shot write runs the same three steps.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Assembles the bytes by hand because WAV is little endian; this also works at unaligned addresses
// and on any host.
uint32_t readU32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t readU16(const unsigned char* p) {
    return uint16_t(p[0] | p[1] << 8);
}

void putU32(std::FILE* f, uint32_t v) {
    const unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    std::fwrite(b, 1, 4, f);
}
void putU16(std::FILE* f, uint16_t v) {
    const unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)};
    std::fwrite(b, 1, 2, f);
}

}  // namespace

bool WavFile::read(const std::string& path, Data& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the file";
        return false;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    // The 12 bytes are "RIFF", a 4-byte size that is not checked, and "WAVE".
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = path + ": not a RIFF WAVE file";
        return false;
    }
    int format = 0, channels = 0, rate = 0, bits = 0;
    const unsigned char* pcm = nullptr;
    size_t pcmBytes = 0;
    // Chunks are word aligned; unknown ones (LIST, fact) are skipped.
    for (size_t pos = 12; pos + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + pos;
        const size_t size = readU32(chunk + 4);
        // A chunk may claim more bytes than the file holds, as in a cut-off recording; only those
        // present are used.
        const size_t avail = std::min(size, bytes.size() - pos - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && avail >= 16) {
            format = readU16(chunk + 8);
            channels = readU16(chunk + 10);
            rate = int(readU32(chunk + 12));
            bits = readU16(chunk + 22);
            // The real format code is the first two bytes of the sub-format field, 24 bytes into
            // the chunk body, so at least 26 body bytes are needed.
            if (format == 0xFFFE && avail >= 26) format = readU16(chunk + 32);  // extensible: sub-format
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            pcm = chunk + 8;
            pcmBytes = avail;
        }
        // Steps over the 8-byte chunk header, the body and a pad byte after an odd size: a 5-byte
        // body at position 36 puts the next chunk at 50.
        pos += 8 + size + (size & 1);
    }
    // Also catches a file without a usable "fmt " chunk, since the fields then still hold 0.
    if (channels < 1 || channels > 2 || rate <= 0) {
        error = path + ": field 'fmt': only mono or stereo PCM is supported";
        return false;
    }
    if (!pcm) {
        error = path + ": field 'data': missing";
        return false;
    }
    // From here `out` is changed even if the sample format turns out to be unsupported, so callers
    // should use it only after a true result.
    out.channels = channels;
    out.sampleRate = rate;
    out.samples.clear();
    if (format == 1 && bits == 16) {
        out.samples.resize(pcmBytes / 2);
        for (size_t i = 0; i < out.samples.size(); ++i) out.samples[i] = int16_t(readU16(pcm + 2 * i));
    } else if (format == 1 && bits == 8) {
        out.samples.resize(pcmBytes);
        // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and
        // 255 becomes 32512.
        for (size_t i = 0; i < pcmBytes; ++i) out.samples[i] = int16_t((int(pcm[i]) - 128) * 256);
    } else if (format == 3 && bits == 32) {
        out.samples.resize(pcmBytes / 4);
        for (size_t i = 0; i < out.samples.size(); ++i) {
            const uint32_t u = readU32(pcm + 4 * i);
            float f;
            // Copying the bits reinterprets them as a float without breaking the aliasing rules.
            std::memcpy(&f, &u, 4);
            // Clamping keeps loud samples from overflowing the 16-bit range; 1.5 becomes 32767 and
            // 0.5 becomes 16383.
            out.samples[i] = int16_t(std::clamp(f, -1.0f, 1.0f) * 32767.0f);
        }
    } else {
        error = path + ": field 'fmt': unsupported sample format (" + std::to_string(bits) + " bit, code " +
                std::to_string(format) + ")";
        return false;
    }
    // Drops an incomplete last frame, so 7 stereo samples become 6 and the size always divides by
    // the channel count.
    out.samples.resize(out.samples.size() - out.samples.size() % size_t(channels));
    return true;
}

bool WavFile::write(const std::string& path, const Data& data, std::string& error) {
    WavFile f;
    if (!f.open(path, data.channels, data.sampleRate, error)) return false;
    // append counts frames, not samples; the lower bound of 1 avoids dividing by zero.
    f.append(data.samples.data(), data.samples.size() / size_t(std::max(1, data.channels)));
    f.close();
    return true;
}

WavFile::~WavFile() {
    close();
}

bool WavFile::open(const std::string& path, int channels, int sampleRate, std::string& error) {
    // Finishes a file still open from an earlier call, so one object can write several files in
    // turn.
    close();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        error = path + ": cannot write the file (" + std::strerror(errno) + ")";
        return false;
    }
    channels_ = channels;
    sampleRate_ = sampleRate;
    frames_ = 0;
    // Reserves the 44 header bytes, so that samples appended next start at the right place.
    writeHeader();
    return true;
}

void WavFile::append(const int16_t* interleaved, size_t frames) {
    if (!file_ || frames == 0) return;
    // WAV is little endian; write byte by byte so the file is the same on any host.
    std::vector<unsigned char> bytes(frames * size_t(channels_) * 2);
    for (size_t i = 0; i < frames * size_t(channels_); ++i) {
        bytes[2 * i] = uint8_t(uint16_t(interleaved[i]));
        bytes[2 * i + 1] = uint8_t(uint16_t(interleaved[i]) >> 8);
    }
    std::fwrite(bytes.data(), 1, bytes.size(), file_);
    frames_ += frames;
}

void WavFile::close() {
    if (!file_) return;
    std::fseek(file_, 0, SEEK_SET);
    writeHeader();
    std::fclose(file_);
    // Makes a second close, including the destructor's, do nothing. frames_ is kept, so
    // framesWritten still answers until the next open.
    file_ = nullptr;
}

void WavFile::writeHeader() {
    const uint32_t dataBytes = uint32_t(frames_ * size_t(channels_) * 2);
    std::fwrite("RIFF", 1, 4, file_);
    // The RIFF size leaves out its own 8 bytes of the 44-byte header: 100 stereo frames are 400
    // data bytes, giving 436.
    putU32(file_, 36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, file_);
    putU32(file_, 16);
    putU16(file_, 1);  // PCM
    putU16(file_, uint16_t(channels_));
    putU32(file_, uint32_t(sampleRate_));
    putU32(file_, uint32_t(sampleRate_ * channels_ * 2));
    putU16(file_, uint16_t(channels_ * 2));
    putU16(file_, 16);
    std::fwrite("data", 1, 4, file_);
    putU32(file_, dataBytes);
    std::fseek(file_, 0, SEEK_END);
}
