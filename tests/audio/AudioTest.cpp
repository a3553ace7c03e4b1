// Sources, listener and the recorded mix, on OpenAL Soft's loopback device (and with no device).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavFile.h"

namespace fs = std::filesystem;

namespace {

// One step is 20 ms, which is exactly 882 frames of the 44100 Hz mix, so the simulated times below
// turn into whole frame counts: 0.5 s is 25 steps or 22050 frames.
constexpr float kFrame = 1.0f / 50.0f;

// A mono sine at `amplitude` (0..1) lasting `seconds`.
std::shared_ptr<AudioClip> tone(float seconds, float amplitude = 0.5f, float hz = 440.0f) {
    // Half the mix's rate, so playback also goes through resampling: 0.3 s is 6615 samples here
    // but 13230 frames in the recording.
    const int rate = 22050;
    std::vector<float> s(size_t(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * std::sin(2.0f * float(M_PI) * hz * float(i) / rate);
    return AudioClip::fromFloats("tone", s, 1, rate);
}

// Largest magnitudes in 16-bit sample units, where full scale is about 32767; a tone of amplitude
// 0.5 peaks near 16384 before any gain.
struct Levels {
    int peakLeft = 0, peakRight = 0;
    int peak() const { return std::max(peakLeft, peakRight); }
};

// Scans frames from fromFrame up to but not including toFrame, which is cut to the recording's
// length. Samples are read as interleaved stereo, left at even and right at odd indices, so the
// data must have two channels. An empty range, or one starting past the end, gives 0, the same
// answer as silence.
Levels levels(const WavFile::Data& d, size_t fromFrame = 0, size_t toFrame = SIZE_MAX) {
    Levels l;
    const size_t frames = d.samples.size() / size_t(d.channels);
    for (size_t f = fromFrame; f < std::min(frames, toFrame); ++f) {
        l.peakLeft = std::max(l.peakLeft, std::abs(int(d.samples[f * 2])));
        l.peakRight = std::max(l.peakRight, std::abs(int(d.samples[f * 2 + 1])));
    }
    return l;
}

// Gives each test default listener and group state and a scratch directory. The usual pattern is
// to play something inside record(), then compare peaks over frame ranges of the returned mix.
class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Listener and group volumes are static state that outlives a World, so they are put back
        // before each test.
        AudioListener::resetForTests();
        AudioSource::resetGroupsForTests();
        // The process id keeps test processes running side by side out of each other's directory.
        dir_ = fs::temp_directory_path() / ("aerolark-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // Groups are reset here too, because a test may end with a changed volume, and the next
        // suite in this process need not use this fixture.
        AudioSource::resetGroupsForTests();
        fs::remove_all(dir_);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // Runs `body` in a world whose mix is recorded, then reads the recording back.
    template <typename Body>
    WavFile::Data record(Body body, const std::string& name = "mix.wav") {
        {
            // The inner block destroys the world, and with it the audio system it owns, before the
            // file is opened for reading.
            World world;
            AudioSystem::Options o;
            o.output = AudioSystem::Output::Loopback;
            // Calls that keep the default name reuse one path. Earlier results stay valid, because
            // each recording is read into memory and returned by value.
            o.recordPath = path(name);
            auto* audio = world.addSystem(std::make_unique<AudioSystem>(o));
            EXPECT_TRUE(audio->hasDevice());
            EXPECT_TRUE(audio->recording());
            body(world);
        }
        WavFile::Data d;
        std::string error;
        // These are EXPECT checks because gtest's ASSERT macros return without a value, which a
        // function returning data doesn't allow. After a failed read the caller still gets
        // whatever d holds.
        EXPECT_TRUE(WavFile::read(path(name), d, error)) << error;
        EXPECT_EQ(d.channels, 2);
        EXPECT_EQ(d.sampleRate, 44100);
        return d;
    }

    fs::path dir_;
};

// Three spans of 0.5 s: nothing played, a 0.3 s clip, then nothing again. In the recording the
// clip covers about frames 22050 to 35280.
TEST_F(AudioTest, RecordedMixIsSilentUntilAClipPlays) {
    auto clip = tone(0.3f);
    const auto d = record([&](World& world) {
        auto* source = GameObject::create("Speaker")->addComponent<AudioSource>();
        source->setClip(clip);
        world.simulate(0.5f, kFrame);
        source->play();
        world.simulate(0.5f, kFrame);  // the clip ends after 0.3 s
        EXPECT_FALSE(source->isPlaying());
        world.simulate(0.5f, kFrame);
    });
    // One second and a half of frames, each rendered for its own frame time.
    EXPECT_EQ(d.samples.size() / 2, size_t(1.5 * 44100));
    // The loud window stops at 35050, just inside the clip, and the last silent one starts at
    // 36050, about 770 frames after its end, so neither depends on the exact frame where the sound
    // stops.
    EXPECT_EQ(levels(d, 0, 22050).peak(), 0) << "nothing playing must be exact silence";
    EXPECT_GT(levels(d, 22050, 22050 + 13000).peak(), 5000);
    EXPECT_EQ(levels(d, 22050 + 14000).peak(), 0) << "after the clip ended";
}

TEST_F(AudioTest, OneShotVolumeFactorScalesTheSound) {
    auto clip = tone(0.2f, 0.8f);
    // volume × volumeScale is what is heard; one-shots overlap the source's own clip.
    struct Case {
        // The second and third cases reach the same product, 0.25, once through the scale alone
        // and once through both factors, so their peaks must match.
        float volume, scale;
    } cases[] = {{1.0f, 1.0f}, {1.0f, 0.25f}, {0.5f, 0.5f}};
    std::vector<int> peaks;
    for (const Case& c : cases) {
        const auto d = record([&](World& world) {
            auto* source = GameObject::create("Sfx")->addComponent<AudioSource>();
            source->setVolume(c.volume);
            source->playOneShot(clip, c.scale);
            EXPECT_FALSE(source->isPlaying()) << "a one-shot is not the source's clip";
            world.simulate(0.3f, kFrame);
        });
        peaks.push_back(levels(d).peak());
    }
    // An ASSERT, since this peak is the divisor of the ratios that follow.
    ASSERT_GT(peaks[0], 5000);
    EXPECT_NEAR(double(peaks[1]) / peaks[0], 0.25, 0.03);
    EXPECT_NEAR(double(peaks[2]) / peaks[0], 0.25, 0.03);

    // Two overlapping one-shots of one source both sound (louder together than one alone).
    const auto both = record([&](World& world) {
        auto* source = GameObject::create("Sfx")->addComponent<AudioSource>();
        source->playOneShot(clip, 0.5f);
        source->playOneShot(clip, 0.5f);
        world.simulate(0.3f, kFrame);
    });
    // Both start in the same frame and so in phase: 0.5 + 0.5 adds up to the full-volume peak,
    // where a single one would give a ratio of about 0.5.
    EXPECT_NEAR(double(levels(both).peak()) / peaks[0], 1.0, 0.05);
}

// A pause holds the playhead and the mix goes quiet; unPause continues from the same place.
// With a device and without one (the silent stand-in), the source reports the same.
TEST_F(AudioTest, PausedSourceHoldsItsPosition) {
    auto clip = tone(2.0f);
    // Shared by the loopback run and the deviceless run. It lasts 3.5 s: 0.5 playing, 1.0 paused,
    // then 0.5 and 1.5 playing.
    auto check = [&](World& world) {
        auto* source = GameObject::create("Music")->addComponent<AudioSource>();
        source->setClip(clip);
        source->setLoop(true);
        source->play();
        world.simulate(0.5f, kFrame);
        source->pause();
        const float held = source->time();
        EXPECT_NEAR(held, 0.5f, 0.05f);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_TRUE(source->isPaused());
        world.simulate(1.0f, kFrame);
        // Compared far more tightly than the other times: a held playhead must not creep at all
        // during the paused second.
        EXPECT_FLOAT_EQ(source->time(), held);
        source->unPause();
        EXPECT_TRUE(source->isPlaying());
        world.simulate(0.5f, kFrame);
        EXPECT_NEAR(source->time(), held + 0.5f, 0.05f);
        // Looping wraps the playhead.
        world.simulate(1.5f, kFrame);
        EXPECT_TRUE(source->isPlaying());
        // 0.5 + 0.5 + 1.5 = 2.5 s played of a 2 s clip, so the playhead has wrapped once and
        // stands at 0.5.
        EXPECT_NEAR(source->time(), 0.5f, 0.05f);
    };
    const auto d = record(check);
    // The pause spans frames 22050 to 66150. The windows leave a margin at both edges, so the
    // switch itself is not measured.
    EXPECT_GT(levels(d, 0, 22000).peak(), 5000);
    EXPECT_EQ(levels(d, 23000, 66000).peak(), 0) << "paused: silence";
    EXPECT_GT(levels(d, 67000, 88000).peak(), 5000);

    World world;
    AudioSystem::Options none;
    none.output = AudioSystem::Output::None;
    world.addSystem(std::make_unique<AudioSystem>(none));
    check(world);
}

TEST_F(AudioTest, MissingDeviceIsSilentAndNeverFails) {
    // Emptied first, so that the message found below can only come from this test's attempt to
    // open the device.
    Log::clearRecent();
    World world;
    AudioSystem::Options o;
    // The output mode keeps its default here; only the name is set, to one that no device should
    // match.
    o.deviceName = "Aerolark test: no such sound device";
    auto* audio = world.addSystem(std::make_unique<AudioSystem>(o));
    EXPECT_FALSE(audio->hasDevice());
    EXPECT_TRUE(Log::recentContains("no sound device could be opened"));

    auto* listenerObject = GameObject::create("Camera");
    listenerObject->addComponent<AudioListener>();
    auto* source = GameObject::create("Engine")->addComponent<AudioSource>();
    source->setClip(tone(0.4f));
    source->setSpatial(true);
    source->play();
    source->playOneShot(tone(0.1f), 0.7f);
    EXPECT_TRUE(source->isPlaying());
    world.simulate(0.2f, kFrame);
    // Without a device the playhead still follows simulated time. After 0.2 + 0.3 s the 0.4 s clip
    // is over, which is what lets code waiting for a sound to end go on.
    EXPECT_NEAR(source->time(), 0.2f, 0.03f);
    world.simulate(0.3f, kFrame);
    EXPECT_FALSE(source->isPlaying()) << "a clip without a device still ends";
    // The world is stepped once more after the source's object is destroyed, to exercise the audio
    // system's update with that source gone.
    GameObject::destroy(source->gameObject());
    world.simulate(0.1f, kFrame);
}

TEST_F(AudioTest, DisablingStopsAndPlayOnAwakePlaysAgain) {
    World world;
    AudioSystem::Options o;
    o.output = AudioSystem::Output::Loopback;
    world.addSystem(std::make_unique<AudioSystem>(o));
    auto* object = GameObject::create("PauseMusic");
    auto* source = object->addComponent<AudioSource>();
    source->setClip(tone(1.0f));
    source->setPlayOnAwake(true);
    source->setLoop(true);
    // The component was already added when play-on-awake was set, so switching it off and on gives
    // the flag an enabling to act on.
    source->setEnabled(false);
    source->setEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    world.simulate(0.3f, kFrame);
    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->play();
    EXPECT_FALSE(source->isPlaying()) << "a disabled source does not play";
    // Playing needs both an enabled component and an active object. Enabling the source under an
    // inactive object starts nothing; activating the object then does.
    object->setActive(false);
    source->setEnabled(true);
    EXPECT_FALSE(source->isPlaying());
    object->setActive(true);
    EXPECT_TRUE(source->isPlaying());
    // The source had run for 0.3 s before it was disabled, so a time near 0 shows a restart and
    // not a resume.
    EXPECT_LT(source->time(), 0.05f) << "from the start";
}

// The listener's ears: a sound on the listener's right is louder in the right channel, and turning
// the listener around swaps the sides. Spatial sources also fade with distance.
TEST_F(AudioTest, SpatialSourcesArePlacedAroundTheListener) {
    auto clip = tone(0.3f);
    // The listener stays at the origin. At heading 0 its right is +x; at 180 its right is -x, so
    // the source at +5 moves to the left ear; at 90 its right is -z, which puts the source at +z
    // on the left.
    struct Case {
        glm::vec3 sourceAt;
        float listenerHeading;  // degrees about y
        bool rightLouder;
    } cases[] = {
        {{5, 0, 0}, 0, true}, {{-5, 0, 0}, 0, false}, {{5, 0, 0}, 180, false}, {{0, 0, 5}, 90, false}};
    for (const Case& c : cases) {
        const auto d = record([&](World& world) {
            auto* ears = GameObject::create("Camera");
            ears->transform()->setEulerAngles({0, c.listenerHeading, 0});
            ears->addComponent<AudioListener>();
            auto* object = GameObject::create("Engine");
            object->transform()->setPosition(c.sourceAt);
            auto* source = object->addComponent<AudioSource>();
            source->setSpatial(true);
            source->setClip(clip);
            source->play();
            // Shorter than the 0.3 s clip, so the tone sounds throughout the recording.
            world.simulate(0.2f, kFrame);
        });
        // The nearer ear must be more than twice as loud, so a slight imbalance does not pass as
        // placement.
        const Levels l = levels(d);
        if (c.rightLouder)
            EXPECT_GT(l.peakRight, l.peakLeft * 2) << c.sourceAt.x << " heading " << c.listenerHeading;
        else
            EXPECT_GT(l.peakLeft, l.peakRight * 2) << c.sourceAt.x << " heading " << c.listenerHeading;
    }
    std::vector<int> peaks;
    // The source stays at x = 0, level between the ears, so panning is the same at both distances
    // and only the distance changes the peak: a gain of 1/1 against 1/10 gives the ratio 0.1.
    for (float distance : {1.0f, 10.0f}) {
        const auto d = record([&](World& world) {
            GameObject::create("Camera")->addComponent<AudioListener>();
            auto* object = GameObject::create("Engine");
            object->transform()->setPosition({0, 0, distance});
            auto* source = object->addComponent<AudioSource>();
            source->setSpatial(true);
            source->setClip(clip);
            source->play();
            world.simulate(0.2f, kFrame);
        });
        peaks.push_back(levels(d).peak());
    }
    EXPECT_NEAR(double(peaks[1]) / peaks[0], 0.1, 0.02) << "inverse roll-off from 1 m";
}

// The player's music and effects volumes are the groups' volumes: a change reaches the sources already
// playing within the frame, each group only its own; losing the window's focus mutes everything.
TEST_F(AudioTest, GroupVolumesScaleTheirSourcesAndFocusLossMutes) {
    auto clip = tone(1.0f, 0.8f);
    // 15 steps of 882 frames. The segment length must match the 0.3 s simulated between changes,
    // or the windows below drift into their neighbours.
    constexpr size_t kSegment = 13230;  // 0.3 s of the mix: 15 frames
    const auto d = record([&](World& world) {
        auto* effects = GameObject::create("Engine")->addComponent<AudioSource>();
        auto* music = GameObject::create("Music")->addComponent<AudioSource>();
        music->setGroup(AudioSource::Group::Music);
        EXPECT_EQ(effects->group(), AudioSource::Group::Effects) << "the default";
        for (AudioSource* s : {effects, music}) {
            s->setClip(clip);
            s->setLoop(true);
        }
        effects->play();
        world.simulate(0.3f, kFrame);  // 1: effects at full volume
        AudioSource::setGroupVolume(AudioSource::Group::Effects, 0.5f);
        world.simulate(0.3f, kFrame);  // 2: effects at half
        // The effects group stays at 0.5 from here on, so music at full level shows that one
        // group's setting does not leak into the other.
        effects->stop();
        music->play();
        world.simulate(0.3f, kFrame);  // 3: music at full, the effects' setting not applying
        AudioSource::setGroupVolume(AudioSource::Group::Music, 0.0f);
        world.simulate(0.3f, kFrame);  // 4: music at 0
        // Music goes back to full before focus is lost, so the silence of the next segment can
        // only come from the focus.
        AudioSource::setGroupVolume(AudioSource::Group::Music, 1.0f);
        world.system<AudioSystem>()->setFocus(false);
        world.simulate(0.3f, kFrame);  // 5: the window has lost focus
        world.system<AudioSystem>()->setFocus(true);
        world.simulate(0.3f, kFrame);  // 6: back
    });
    // The index counts from 0, so segment(0) is the span marked 1 above. The first 1500 frames,
    // about 34 ms, are skipped to keep the change at the boundary out of the peak.
    auto segment = [&](int i) {
        return levels(d, size_t(i) * kSegment + 1500, size_t(i + 1) * kSegment).peak();
    };
    const int full = segment(0);
    ASSERT_GT(full, 10000);
    EXPECT_NEAR(double(segment(1)) / full, 0.5, 0.05);
    EXPECT_NEAR(double(segment(2)) / full, 1.0, 0.05);
    EXPECT_EQ(segment(3), 0);
    EXPECT_EQ(segment(4), 0) << "muted while the window is away";
    EXPECT_NEAR(double(segment(5)) / full, 1.0, 0.05);
}

// Pitch is playback speed: at 2 a one-second clip is over in half a second, with a device or without.
TEST_F(AudioTest, PitchPlaysFaster) {
    for (auto output : {AudioSystem::Output::Loopback, AudioSystem::Output::None}) {
        World world;
        AudioSystem::Options o;
        o.output = output;
        world.addSystem(std::make_unique<AudioSystem>(o));
        auto* source = GameObject::create("Engine")->addComponent<AudioSource>();
        source->setClip(tone(1.0f));
        source->setPitch(2.0f);
        EXPECT_FLOAT_EQ(source->pitch(), 2.0f);
        source->play();
        // At pitch 2, 0.4 s covers 0.8 s of the one-second clip, which is still playing; 0.2 s
        // more would reach 1.2 s, past its end.
        world.simulate(0.4f, kFrame);
        EXPECT_TRUE(source->isPlaying());
        world.simulate(0.2f, kFrame);
        EXPECT_FALSE(source->isPlaying());
        // Values above the range are clamped to 4, not rejected.
        source->setPitch(100.0f);
        EXPECT_FLOAT_EQ(source->pitch(), 4.0f) << "kept in range";
    }
}

TEST_F(AudioTest, WavFilesRoundTripAndBrokenOnesAreNamed) {
    WavFile::Data d;
    d.channels = 2;
    d.sampleRate = 8000;
    // Three stereo frames that include both 16-bit limits and the values next to zero, where a
    // lossy conversion or clipping would show first.
    d.samples = {0, 1, -1, 32767, -32768, 1234};
    std::string error;
    ASSERT_TRUE(WavFile::write(path("a.wav"), d, error)) << error;
    auto clip = AudioClip::loadWav(path("a.wav"), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->samples(), d.samples);
    EXPECT_EQ(clip->name(), "a.wav");

    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the load. The file has the RIFF and WAVE marks but no usable chunks after them.
    std::ofstream(path("broken.wav")) << "RIFF....WAVEjunk";
    EXPECT_FALSE(AudioClip::loadWav(path("broken.wav"), error));
    EXPECT_NE(error.find("broken.wav"), std::string::npos) << error;
    EXPECT_FALSE(AudioClip::loadWav(path("absent.wav"), error));
    // The same string is reused, so finding this name also proves that the second failure replaced
    // the first message.
    EXPECT_NE(error.find("absent.wav"), std::string::npos) << error;
}

}  // namespace
