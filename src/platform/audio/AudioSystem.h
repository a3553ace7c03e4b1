#pragma once
// The engine's sound output on OpenAL Soft. It opens the sound device, uploads clips, keeps the
// listener on the active AudioListener and every source at its object's position, once a frame at the
// end of the frame (after every update and destroy), and can record the mix to a WAV file.
//
// Outputs:
//  - Device: the default (or a named) sound device. When none opens there is silence and one log line;
//    sources still report isPlaying and time as if they played.
//  - Loopback: OpenAL Soft's loopback device (ALC_SOFT_loopback). Nothing reaches a speaker; the mix is
//    rendered at the end of every frame for exactly that frame's real time, so a run of fixed frames
//    gives the same samples every time. With `recordPath` the mix is written to a 16-bit stereo WAV.
//  - None: no OpenAL at all (every source is a silent stand-in).
#include <memory>
#include <string>
#include <vector>

#include "platform/EngineSystem.h"

class AudioClip;
class AudioSource;
class AudioListener;

class AudioSystem : public EngineSystem {
  public:
    enum class Output { Device, Loopback, None };
    struct Options {
        Output output = Output::Device;
        std::string deviceName;  // Device: empty for the default device
        std::string recordPath;  // Loopback: the WAV file that receives the mix (empty: none)
        int sampleRate = 44100;  // Loopback: mixing rate (Hz)
        bool pauseOnFocusLoss = true;
    };

    explicit AudioSystem(Options options);
    AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem() override;

    // The current world's audio system, or nullptr.
    static AudioSystem* current();

    // A device or loopback device is open and sound is mixed.
    bool hasDevice() const;
    bool recording() const;
    const Options& options() const { return options_; }
    // Sample frames mixed by the loopback device so far.
    size_t framesRendered() const;

    // The application lost or regained focus (from the input system's window events). With
    // pauseOnFocusLoss everything is muted and the device stops mixing while the game is in the
    // background. (A loopback mix is only muted: it follows the frames, not the window.)
    void setFocus(bool focused);
    bool focused() const { return focused_; }
    // Writes the recorded mix's header now; the destructor does it too.
    void finishRecording();

    // EngineSystem
    void beginFrame(World& world, float unscaledDeltaTime) override;
    void endFrame(World& world) override;

    // --- For AudioSource, AudioListener and AudioVoice ---
    void registerSource(AudioSource* source);
    void unregisterSource(AudioSource* source);
    // An OpenAL source name, or 0 when there is no device or every source is taken.
    unsigned acquireSource();
    void releaseSource(unsigned source);
    // The device buffer holding `clip`, uploaded on first use.
    unsigned bufferFor(const AudioClip& clip);

  private:
    struct Impl;
    void openDevice();
    void openLoopback();
    void updateListener();
    void renderLoopback(double seconds);

    Options options_;
    std::unique_ptr<Impl> impl_;
    std::vector<AudioSource*> sources_;
    float frameTime_ = 0.0f;
    bool focused_ = true;
};
