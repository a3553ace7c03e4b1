// The binary's pictures, sound, scripted input and windowed loop, run as a player or a tool would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include <stb_image.h>
#include <glm/glm.hpp>

#include "Run.h"

namespace {

// A file that cannot be opened gives an empty vector, not an error, so callers check the size
// before they index into it.
std::vector<unsigned char> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Joins four bytes, highest first: 00 00 05 00 gives 5 * 256 = 1280. The caller must make sure
// that `at + 3` lies inside `b`. Each byte is widened to unsigned before the shift, so a top byte
// of 0x80 or more does not run into a sign bit.
uint32_t bigEndian32(const std::vector<unsigned char>& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | uint32_t(b[at + 3]);
}

// Width and height from a PNG's header; 0 x 0 when the file is no PNG.
std::pair<uint32_t, uint32_t> pngSize(const std::filesystem::path& path) {
    const auto b = readFile(path);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The signature takes 8 bytes, the first chunk's length and type another 8, then width at 16
    // and height at 20 take 4 each: 24 in all. The size is tested first, so a short file is never
    // compared or read past its end.
    if (b.size() < 24 || !std::equal(kSignature, kSignature + 8, b.begin())) return {0, 0};
    return {bigEndian32(b, 16), bigEndian32(b, 20)};
}

TEST(MediaRun, TheSandboxScreenshotIsA1280x720PictureOfSkySeaAndTitle) {
    TempDir dir;
    const auto shot = dir.path() / "s.png";
    const RunResult r = runGame("--scene Scenes/sandbox --headless --screenshot '" + shot.string() +
                                "' --screenshot-at 2 --data-dir " + dir.quoted() + " --report -");
    ASSERT_EQ(r.exitCode, 0);
    // No frame count is passed, so the length follows from the picture's time: 2 seconds at 45
    // frames per second is 90.
    EXPECT_EQ(reportOf(r)["frames"], 90) << "the run ends with the frame of its picture";
    const auto [w, h] = pngSize(shot);
    EXPECT_EQ(w, 1280u);
    EXPECT_EQ(h, 720u);

    int width = 0, height = 0, channels = 0;
    // The last argument asks for 3 bytes per pixel whatever the file holds; `channels` receives
    // the file's own count, so the indexing below uses 3 and not that variable.
    unsigned char* px = stbi_load(shot.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(px, nullptr);
    auto at = [&](int x, int y) {
        // Rows run from the top down. In a picture 1280 wide, pixel (640, 20) starts at byte (20 *
        // 1280 + 640) * 3 = 78720.
        const unsigned char* p = px + (size_t(y) * size_t(width) + size_t(x)) * 3;
        return glm::ivec3(p[0], p[1], p[2]);
    };
    // Sky at the top middle is bright; the sea at the bottom is darker and bluer-green than red.
    const glm::ivec3 sky = at(width / 2, 20), sea = at(width / 2, height - 80);
    // The sum of three channels reaches 765 at most, so this asks for an average above 100 per
    // channel.
    EXPECT_GT(sky.x + sky.y + sky.z, 300);
    EXPECT_LT(sea.x + sea.y + sea.z, sky.x + sky.y + sky.z);
    EXPECT_GT(sea.z, sea.x);
    // The title's letters are near-white pixels in the top-left corner.
    int white = 0;
    // The area is 370 x 80 = 29600 pixels, of which more than 500 must be near white. Blue has a
    // slightly lower bound, so a faintly warm white still counts.
    for (int y = 30; y < 110; ++y)
        for (int x = 30; x < 400; ++x)
            if (const glm::ivec3 c = at(x, y); c.x > 235 && c.y > 235 && c.z > 225) ++white;
    EXPECT_GT(white, 500);
    stbi_image_free(px);
}

TEST(MediaRun, PicturesTakeTheSizeAskedForAndAreTakenEvenWhenTheRunEndsFirst) {
    TempDir dir;
    const auto shot = dir.path() / "small.png";
    // Ten frames are about 0.22 seconds, long before the 30 seconds asked for, so the picture has
    // to be taken as the run ends.
    const RunResult r = runGame(
        "--scene Scenes/sandbox --headless --frames 10 --width 320 --height 180 "
        "--screenshot '" +
        shot.string() + "' --screenshot-at 30 --data-dir " + dir.quoted());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(pngSize(shot), std::make_pair(320u, 180u));
}

// Output that cannot be written ends with 1, which tells it apart from the 2 of a bad argument or
// input script.
TEST(MediaRun, APictureOrRecordingThatCannotBeWrittenFailsTheRun) {
    TempDir dir;
    EXPECT_EQ(runGame("--scene Scenes/sandbox --headless --screenshot /nonexistent-folder/s.png --data-dir " +
                      dir.quoted())
                  .exitCode,
              1);
    EXPECT_EQ(
        runGame("--headless --frames 2 --record-audio /nonexistent-folder/a.wav --data-dir " + dir.quoted())
            .exitCode,
        1);
}

TEST(MediaRun, TheRecordedMixHoldsTheFramesRunAndTheEnginesSound) {
    // (Silence with nothing playing is checked by the audio tests; scenes here will gain music.)
    TempDir dir;
    const auto wav = dir.path() / "mix.wav";
    // 45 frames are one second of game time, which fixes the length of sound expected below: 44100
    // * 4 = 176400 bytes, give or take 2 percent (3528 bytes, or 20 ms).
    const RunResult r = runGame("--scene Scenes/sandbox --headless --frames 45 --record-audio '" +
                                wav.string() + "' --data-dir " + dir.quoted());
    ASSERT_EQ(r.exitCode, 0);
    const auto b = readFile(wav);
    // Must hold before the header is subtracted: size() is unsigned, so a shorter file would wrap
    // to a huge length.
    ASSERT_GT(b.size(), 44u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // One second of 16-bit stereo at 44.1 kHz after the 44-byte header.
    EXPECT_NEAR(double(b.size() - 44), 44100.0 * 4.0, 44100.0 * 4.0 * 0.02);
    int peak = 0;
    // Samples are stored low byte first, with left and right taking turns, so the peak covers both
    // channels. The cast to 16 bits brings back the sign: bytes 18 FC make 0xFC18, which is -1000
    // and counts as 1000. The bound skips a lone last byte.
    for (size_t i = 44; i + 1 < b.size(); i += 2)
        peak = std::max(peak, std::abs(int(int16_t(b[i] | b[i + 1] << 8))));
    EXPECT_GT(peak, 1000);
}

TEST(MediaRun, InputScriptsRunAndABrokenOneNamesItsFileAndExitsWithTwo) {
    TempDir dir;
    const auto good = dir.path() / "good.json", bad = dir.path() / "bad.json";
    // One event is placed by frame and one by time; 0.5 seconds falls near frame 23, inside the 30
    // frames run. The unnamed stream closes at the end of the statement, so the script is complete
    // on disk before the game reads it.
    std::ofstream(good) << R"({"events": [{"frame": 2, "tap": [100, 100]}, {"at": 0.5, "key": "Alpha3"}]})";
    // Here the tap is an object where the good script has a pair of numbers, and the message must
    // point at that very field.
    std::ofstream(bad) << R"({"events": [{"frame": 2, "tap": {"x": 1}}]})";
    EXPECT_EQ(runGame("--scene Scenes/sandbox --headless --frames 30 --input '" + good.string() +
                      "' --data-dir " + dir.quoted())
                  .exitCode,
              0);
    const RunResult broken =
        runGame("--headless --frames 3 --input '" + bad.string() + "' --data-dir " + dir.quoted(), true);
    EXPECT_EQ(broken.exitCode, 2);
    EXPECT_NE(broken.out.find("bad.json"), std::string::npos) << broken.out;
    EXPECT_NE(broken.out.find("events[0].tap"), std::string::npos) << broken.out;
}

TEST(MediaRun, TheWindowedLoopRunsItsFramesAndReportsThem) {
    // Tests run with SDL's offscreen video driver, so the window is one no one sees.
    TempDir dir;
    const RunResult r =
        runGame("--scene Scenes/sandbox --frames 12 --fps 0 --data-dir " + dir.quoted() + " --report -");
    ASSERT_EQ(r.exitCode, 0);
    const auto report = reportOf(r);
    EXPECT_EQ(report["frames"], 12);
    EXPECT_EQ(report["outcome"], "time-up-of-run");
    EXPECT_EQ(report["scene"], "Scenes/sandbox");
    // The frame figures of a window run, and where its frames went.
    for (const char* key : {"fpsMedian", "fpsWorstSecond", "frameMedianMs", "frameP99Ms", "firstFrameSeconds",
                            "worldReadySeconds", "peakMemoryMiB"}) {
        SCOPED_TRACE(key);
        // Stops the test when a key is missing, since indexing a constant JSON object with an
        // absent key is undefined.
        ASSERT_TRUE(report.contains(key));
        EXPECT_GT(report[key].get<double>(), 0.0);
    }
    // The first frame may be shown before the world is ready, but never after it.
    EXPECT_LE(report["firstFrameSeconds"].get<double>(), report["worldReadySeconds"].get<double>());
    for (const char* phase : {"input", "fixedSteps", "physics", "components", "render", "gui", "present"})
        EXPECT_TRUE(report["frameSplitMs"].contains(phase)) << phase;
    // Draw calls above zero show that the unseen window is really drawn to.
    EXPECT_GT(report["frameCounts"]["drawCalls"].get<double>(), 0.0);
}

}  // namespace
