/*
 * Plays and mixes the game's sounds through OpenAL, either on a sound device or into a loopback
 * mix that can be recorded. The constructor opens the output. During a frame, voices borrow source
 * names and clip buffers from two pools kept in Impl, and endFrame then places the listener, syncs
 * the registered sources and renders the loopback mix, in that order. A null context stands for
 * silence: methods that reach OpenAL test it and do nothing or return 0.
 */
#include "platform/audio/AudioSystem.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/WavFile.h"

namespace {
// Unused clips' buffers are freed this often (frames).
constexpr int kPurgeInterval = 600;
// Must agree with the ALC_STEREO_SOFT asked for in openLoopback: the mix buffers are sized from
// it, and the device writes two samples for each frame.
constexpr int kChannels = 2;
}  // namespace

struct AudioSystem::Impl {
    // The weak pointer keeps the cache from holding a clip alive; once it expires, endFrame may
    // delete the buffer.
    struct Buffer {
        ALuint name = 0;
        std::weak_ptr<const AudioClip> clip;
    };
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    bool floatMix = false;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    LPALCDEVICEPAUSESOFT pauseDevice = nullptr;
    LPALCDEVICERESUMESOFT resumeDevice = nullptr;
    bool devicePaused = false;
    std::unordered_map<uint64_t, Buffer> buffers;
    std::vector<ALuint> freeSources;
    // Holds every generated name, lent out or free, so the destructor can delete them all;
    // freeSources is the subset waiting for reuse.
    std::vector<ALuint> allSources;
    bool warnedNoSources = false;
    int framesSincePurge = 0;
    // Loopback mixing: seconds asked for and frames delivered, so no rounding drifts.
    double mixSeconds = 0.0;
    size_t framesRendered = 0;
    std::vector<float> mixFloat;
    std::vector<int16_t> mixShort;
    WavFile recorder;

    // OpenAL calls act on the current context, so this comes before them. With no context it does
    // nothing, and callers still have to test for that themselves.
    void makeCurrent() const {
        if (context && alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }
};

AudioSystem::AudioSystem() : AudioSystem(Options{}) {}

AudioSystem::AudioSystem(Options options) : options_(std::move(options)), impl_(std::make_unique<Impl>()) {
    switch (options_.output) {
        case Output::Device:
            openDevice();
            break;
        case Output::Loopback:
            openLoopback();
            break;
        case Output::None:
            Log::info("Audio: sound output is off");
            break;
    }
    // Creating a context does not make it current, so this has to happen before the first al call.
    if (impl_->context) {
        impl_->makeCurrent();
        // Inverse distance with a clamp, the usual game roll-off; no Doppler (no velocities are set).
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
        alDopplerFactor(0.0f);
    }
    // Tests the flag set by openLoopback rather than the option, so a loopback device that failed
    // to open also ends in this warning and no file.
    if (!options_.recordPath.empty()) {
        if (!impl_->loopback) {
            Log::warn("Audio: recording needs the loopback output; {} is not written", options_.recordPath);
        } else {
            std::string error;
            if (impl_->recorder.open(options_.recordPath, kChannels, options_.sampleRate, error))
                Log::info("Audio: recording the mix to {}", options_.recordPath);
            else
                Log::error("Audio: {}", error);
        }
    }
}

// The order matters: sources detach while the device still exists, the recording is completed, and
// OpenAL objects go before their context, which goes before its device. The loop walks a copy of
// the list, so an unregisterSource call made during a detach cannot invalidate it.
AudioSystem::~AudioSystem() {
    // Sources still alive (a world torn down out of order) become silent before the device goes.
    for (AudioSource* s : std::vector<AudioSource*>(sources_)) s->detachFromSystem();
    sources_.clear();
    finishRecording();
    if (impl_->context) {
        impl_->makeCurrent();
        for (ALuint s : impl_->allSources) {
            alSourceStop(s);
            alSourcei(s, AL_BUFFER, 0);
        }
        if (!impl_->allSources.empty())
            alDeleteSources(ALsizei(impl_->allSources.size()), impl_->allSources.data());
        // Comes after the sources are gone, because OpenAL refuses to delete a buffer that is
        // still attached to a source.
        for (auto& [id, b] : impl_->buffers) alDeleteBuffers(1, &b.name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(impl_->context);
    }
    if (impl_->device) alcCloseDevice(impl_->device);
}

AudioSystem* AudioSystem::current() {
    World* w = World::currentOrNull();
    return w ? w->system<AudioSystem>() : nullptr;
}

// On failure both device and context end up null, so the rest of the class needs to test only the
// context.
void AudioSystem::openDevice() {
    const char* name = options_.deviceName.empty() ? nullptr : options_.deviceName.c_str();
    impl_->device = alcOpenDevice(name);
    if (!impl_->device) {
        Log::warn("Audio: no sound device could be opened{}; the game plays silently",
                  name ? std::string(" (\"") + name + "\")" : std::string());
        return;
    }
    impl_->context = alcCreateContext(impl_->device, nullptr);
    if (!impl_->context) {
        Log::warn("Audio: the sound device refused a context; the game plays silently");
        alcCloseDevice(impl_->device);
        impl_->device = nullptr;
        return;
    }
    // Pausing is optional. Without the extension the pointers stay null and setFocus only mutes.
    if (alcIsExtensionPresent(impl_->device, "ALC_SOFT_pause_device")) {
        impl_->pauseDevice = LPALCDEVICEPAUSESOFT(alcGetProcAddress(impl_->device, "alcDevicePauseSOFT"));
        impl_->resumeDevice = LPALCDEVICERESUMESOFT(alcGetProcAddress(impl_->device, "alcDeviceResumeSOFT"));
    }
    const ALCchar* opened = alcGetString(impl_->device, ALC_DEVICE_SPECIFIER);
    Log::info("Audio: playing on \"{}\"", opened ? opened : "?");
}

void AudioSystem::openLoopback() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        Log::warn("Audio: this OpenAL has no loopback device; the game plays silently");
        return;
    }
    auto openLoop = LPALCLOOPBACKOPENDEVICESOFT(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto formatSupported =
        LPALCISRENDERFORMATSUPPORTEDSOFT(alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    impl_->renderSamples = LPALCRENDERSAMPLESSOFT(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    impl_->device = openLoop ? openLoop(nullptr) : nullptr;
    // A device that cannot be asked for samples is of no use here, so a missing render function
    // counts as a failed open.
    if (!impl_->device || !impl_->renderSamples) {
        Log::warn("Audio: the loopback device did not open; the game plays silently");
        if (impl_->device) alcCloseDevice(impl_->device);
        impl_->device = nullptr;
        return;
    }
    // Float output has no dither, so silence renders as exact zeros.
    impl_->floatMix = formatSupported &&
                      formatSupported(impl_->device, options_.sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT);
    // Pairs of key and value, ended by 0. The sample type has to match the branch renderLoopback
    // takes on floatMix, since the device writes in this format whatever buffer it is handed.
    const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                            ALC_STEREO_SOFT,
                            ALC_FORMAT_TYPE_SOFT,
                            impl_->floatMix ? ALC_FLOAT_SOFT : ALC_SHORT_SOFT,
                            ALC_FREQUENCY,
                            options_.sampleRate,
                            ALC_HRTF_SOFT,
                            ALC_FALSE,
                            0};
    impl_->context = alcCreateContext(impl_->device, attrs);
    if (!impl_->context) {
        Log::warn("Audio: the loopback device refused its format; the game plays silently");
        alcCloseDevice(impl_->device);
        impl_->device = nullptr;
        return;
    }
    // Set last, so a true value implies a device, a context and a render function; renderLoopback
    // uses them without checking.
    impl_->loopback = true;
    Log::info("Audio: mixing offline at {} Hz", options_.sampleRate);
}

bool AudioSystem::hasDevice() const {
    return impl_->context != nullptr;
}
bool AudioSystem::recording() const {
    return impl_->recorder.isOpen();
}
size_t AudioSystem::framesRendered() const {
    return impl_->framesRendered;
}

void AudioSystem::setFocus(bool focused) {
    // With pauseOnFocusLoss off, focused_ stays true and updateListener never mutes. The state is
    // stored before the context test, so focused() is also right without a device.
    if (!options_.pauseOnFocusLoss || focused == focused_) return;
    focused_ = focused;
    if (!impl_->context) return;
    // Muted first, so nothing is heard even where the device cannot be paused (the loops would
    // otherwise sound on while no frame runs). A loopback mix follows the frames: it only goes quiet.
    impl_->makeCurrent();
    alListenerf(AL_GAIN, focused ? AudioListener::volume() : 0.0f);
    if (impl_->loopback) return;
    if (!focused && !impl_->devicePaused && impl_->pauseDevice) {
        impl_->pauseDevice(impl_->device);
        impl_->devicePaused = true;
    } else if (focused && impl_->devicePaused && impl_->resumeDevice) {
        impl_->resumeDevice(impl_->device);
        impl_->devicePaused = false;
    }
}

// Does nothing when no recording is open, so the destructor can call it unconditionally. The
// length is frames over rate: 88200 frames at 44100 Hz log as 2.00 s.
void AudioSystem::finishRecording() {
    if (!impl_->recorder.isOpen()) return;
    const size_t frames = impl_->recorder.framesWritten();
    impl_->recorder.close();
    Log::info("Audio: wrote {:.2f} s of sound to {}", double(frames) / options_.sampleRate,
              options_.recordPath);
}

void AudioSystem::beginFrame(World& world, float unscaledDeltaTime) {
    // Kept for endFrame, where silent playheads and the loopback mix advance by this same
    // duration.
    frameTime_ = unscaledDeltaTime;
}

void AudioSystem::endFrame(World& world) {
    impl_->makeCurrent();
    updateListener();
    // Runs before the mix is rendered, so the samples reflect this frame's positions. It walks a
    // copy because a source may leave the list during the call.
    for (AudioSource* s : std::vector<AudioSource*>(sources_)) s->syncVoices(frameTime_);
    if (impl_->loopback) renderLoopback(frameTime_);
    // At 60 frames a second the purge runs about every 10 seconds. A voice holds its clip by
    // shared_ptr, so a clip still held there is not expired.
    if (impl_->context && ++impl_->framesSincePurge >= kPurgeInterval) {
        impl_->framesSincePurge = 0;
        for (auto it = impl_->buffers.begin(); it != impl_->buffers.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.name);
                it = impl_->buffers.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void AudioSystem::updateListener() {
    if (!impl_->context) return;
    // Sent again every frame, so a volume change is heard from the next endFrame, and the mute
    // holds while focus is away.
    alListenerf(AL_GAIN, focused_ ? AudioListener::volume() : 0.0f);
    AudioListener* listener = AudioListener::active();
    // Without an active listener, the ears sit at the origin and face engine +z.
    glm::vec3 p(0.0f), f(0.0f, 0.0f, 1.0f), u(0.0f, 1.0f, 0.0f);
    if (listener && listener->transform()) {
        p = listener->transform()->position();
        f = listener->transform()->forward();
        u = listener->transform()->up();
    }
    // Engine +z ahead becomes OpenAL -z ahead.
    const ALfloat orientation[6] = {f.x, f.y, -f.z, u.x, u.y, -u.z};
    // Positions need the same mirroring as directions: a listener at z = 5 is sent as -5. Source
    // positions must be mirrored too, or distances come out wrong.
    alListener3f(AL_POSITION, p.x, p.y, -p.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

// Rounds the running total, not each frame. At 44100 Hz, frames of 1/64 s need 689.0625 samples
// each: seven calls deliver 689, and the eighth delivers 690 because the total of 5512.5 rounds to
// 5513. Negative time counts as zero, so the target never falls.
void AudioSystem::renderLoopback(double seconds) {
    impl_->mixSeconds += std::max(0.0, seconds);
    const size_t target = size_t(std::llround(impl_->mixSeconds * options_.sampleRate));
    if (target <= impl_->framesRendered) return;
    const size_t frames = target - impl_->framesRendered;
    impl_->mixShort.resize(frames * kChannels);
    if (impl_->floatMix) {
        impl_->mixFloat.resize(frames * kChannels);
        impl_->renderSamples(impl_->device, impl_->mixFloat.data(), ALCsizei(frames));
        // The clamp keeps loud mixes within 16 bits: 1.5 becomes 32767 instead of overflowing, and
        // -1.0 becomes -32767.
        for (size_t i = 0; i < impl_->mixFloat.size(); ++i)
            impl_->mixShort[i] = int16_t(std::lround(std::clamp(impl_->mixFloat[i], -1.0f, 1.0f) * 32767.0f));
    } else {
        impl_->renderSamples(impl_->device, impl_->mixShort.data(), ALCsizei(frames));
    }
    impl_->framesRendered = target;
    impl_->recorder.append(impl_->mixShort.data(), frames);
}

// A second registration is ignored; a duplicate would be synced twice a frame and advance by
// double the time.
void AudioSystem::registerSource(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::unregisterSource(AudioSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

// Reuses the most recently released name before generating another, so the pool grows only to the
// peak number in use at once.
unsigned AudioSystem::acquireSource() {
    if (!impl_->context) return 0;
    impl_->makeCurrent();
    if (!impl_->freeSources.empty()) {
        const ALuint s = impl_->freeSources.back();
        impl_->freeSources.pop_back();
        return s;
    }
    // Clears any earlier error, so the check below reports on alGenSources alone.
    alGetError();
    ALuint s = 0;
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR || s == 0) {
        if (!impl_->warnedNoSources)
            Log::warn("Audio: every sound source is in use; further sounds play silently");
        // Never reset, so the log gets one line however many sounds go without a source.
        impl_->warnedNoSources = true;
        return 0;
    }
    impl_->allSources.push_back(s);
    return s;
}

// Release each name once: a second release would list it twice and lend it to two voices.
// Detaching the buffer lets the purge delete it. Gain, pitch and other settings stay as they were,
// so the next user must set its own.
void AudioSystem::releaseSource(unsigned source) {
    if (!impl_->context || source == 0) return;
    impl_->makeCurrent();
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    impl_->freeSources.push_back(source);
}

// Uploads once per clip id and then answers from the cache. A failed upload is not cached, so the
// next call tries again.
unsigned AudioSystem::bufferFor(const AudioClip& clip) {
    if (!impl_->context) return 0;
    auto it = impl_->buffers.find(clip.id());
    if (it != impl_->buffers.end()) return it->second.name;
    impl_->makeCurrent();
    alGetError();
    ALuint name = 0;
    alGenBuffers(1, &name);
    const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(name, format, clip.samples().data(), ALsizei(clip.samples().size() * sizeof(int16_t)),
                 clip.frequency());
    if (alGetError() != AL_NO_ERROR) {
        Log::warn("Audio: clip \"{}\" could not be loaded on the sound device", clip.name());
        alDeleteBuffers(1, &name);
        return 0;
    }
    // The clip must be owned by a shared_ptr; otherwise weak_from_this is empty, counts as
    // expired, and the next purge drops the buffer.
    impl_->buffers[clip.id()] = Impl::Buffer{name, clip.weak_from_this()};
    return name;
}
