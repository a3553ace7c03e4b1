/*
 * Starts the built game as a separate process and checks its exit code, its JSON report and the
 * files it leaves behind. runGame captures standard output and reportOf parses it; output that is
 * not JSON gives a discarded value instead of an exception, which the is_object checks catch.
 * Tests that need a store pass a temporary folder of their own, so runs within one test share
 * saved progress while separate tests do not. Several tests depend on that order of runs: set up
 * first, then run again on the same folder.
 */
#include <gtest/gtest.h>

#include "Run.h"
#include "platform/store/StoreLock.h"

namespace {

TEST(HeadlessRun, ReportsFramesAndKeepsTheStoreInTheDataFolder) {
    TempDir data;
    const RunResult r = runGame("--headless --frames 90 --data-dir " + data.quoted() + " --report -");
    ASSERT_EQ(r.exitCode, 0);
    const auto report = reportOf(r);
    ASSERT_TRUE(report.is_object()) << r.out;
    EXPECT_EQ(report["frames"], 90);
    // The simulation steps 45 frames to the second, so 90 frames are 90 / 45 = 2 seconds of game
    // time, however long the run really took.
    EXPECT_NEAR(report["simSeconds"].get<double>(), 2.0, 1e-3);
    EXPECT_GE(report["wallSeconds"].get<double>(), 0.0);
    EXPECT_TRUE(std::filesystem::exists(data.path() / "store.sqlite3"));
}

TEST(HeadlessRun, DurationSetsTheFrameCountAtFortyFivePerSecond) {
    TempDir data;
    const auto report =
        reportOf(runGame("--headless --duration 2 --data-dir " + data.quoted() + " --report -"));
    EXPECT_EQ(report["frames"], 90);
}

TEST(HeadlessRun, FirstRunSetsUpProgressOnceAcrossRestarts) {
    TempDir data;
    // Both passes of the loop use this same folder, so the second starts from the store the first
    // one left. Money or aircraft granted twice would show up in its report.
    const std::string args = "--headless --frames 1 --data-dir " + data.quoted() + " --report -";
    for (int run = 0; run < 2; ++run) {
        const auto report = reportOf(runGame(args));
        ASSERT_TRUE(report.is_object());
        EXPECT_EQ(report["money"], 50000) << "run " << run;
        EXPECT_EQ(report["ownedAircraft"], nlohmann::json::array({0, 1})) << "run " << run;
        EXPECT_EQ(report["achievedMission"], 0);
        EXPECT_EQ(report["rank"], 0);
    }
    // The second run found the set-up done and did not repeat it.
    const std::string log = runGame(args, true).out;
    // With the log captured, `out` holds standard error and no report, which is why this takes one
    // more run on the same folder.
    EXPECT_EQ(log.find("first run set up"), std::string::npos) << log;
}

TEST(HeadlessRun, BadArgumentsExitWithTwo) {
    TempDir data;
    const std::vector<std::string> bad = {
        "--no-such-flag", "--frames -3",        "--frames many",
        "--mission 31",   "--mission 2 --free", "--scene Scenes/nowhere --headless --frames 1",
    };
    // The one that gets as far as opening the store opens a folder of the test's own.
    for (const auto& args : bad)
        EXPECT_EQ(runGame(args + " --data-dir " + data.quoted()).exitCode, 2) << args;
}

TEST(HeadlessRun, ASecondCopyOnTheSameFolderSaysSoAndSavesNothing) {
    TempDir data;
    const std::string args = "--headless --frames 1 --data-dir " + data.quoted() + " --report -";
    ASSERT_EQ(runGame(args).exitCode, 0);            // the first run's set-up
    // The lock is held by the test process itself, so the runs below find the folder taken for as
    // long as `running` lives. The set-up run has to finish before this, because a run that cannot
    // save could not leave the progress checked below.
    auto running = StoreLock::acquire(data.path());  // a copy that is still playing
    ASSERT_EQ(running->state(), StoreLock::State::Held);
    const RunResult second = runGame(args);
    EXPECT_EQ(second.exitCode, 0);
    const auto report = reportOf(second);
    ASSERT_TRUE(report.is_object()) << second.out;
    EXPECT_EQ(report["money"], 50000);  // the saved progress is shown
    // value() falls back to an empty text when the key is absent, so a missing notice fails this
    // check instead of throwing.
    EXPECT_NE(report.value("notSaved", "").find("another copy of the game"), std::string::npos) << second.out;
    EXPECT_NE(runGame(args, true).out.find("another copy of the game"), std::string::npos);
    running.reset();  // that copy ends: the next run saves again
    EXPECT_FALSE(reportOf(runGame(args)).contains("notSaved"));
}

TEST(HeadlessRun, AWindowRunWithoutADisplaySaysToUseHeadless) {
    // SDL would find a console's graphics card here and might take the screen over.
    if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "a graphics device is present";
    TempDir data;
    // The tests' own environment names the offscreen driver, so it is removed here together with
    // both display variables.
    const std::string noDisplay = "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY ";
    // The order of the redirections matters: standard error is pointed at the pipe first, and only
    // then is standard output thrown away. The other way round both would be lost.
    const std::string cmd = noDisplay + "'" + (binaryDir() / "aerolark").string() +
                            "' --frames 2 --data-dir " + data.quoted() + " 2>&1 >/dev/null";
    std::string log;
    FILE* pipe = popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) log.append(buf, n);
    const int status = pclose(pipe);
    // An end that is no normal exit becomes -1 and so cannot pass for the expected 1.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << log;
    EXPECT_NE(log.find("no display to open a window on"), std::string::npos) << log;
    EXPECT_NE(log.find("--headless"), std::string::npos) << log;
    // Asked for by name, the offscreen driver is a window run without a window, as the tests use it.
    EXPECT_EQ(runGame("--frames 2 --data-dir " + data.quoted()).exitCode, 0);
}

TEST(HeadlessRun, HelpAndVersionExitCleanly) {
    EXPECT_EQ(runGame("--help").exitCode, 0);
    const RunResult v = runGame("--version");
    EXPECT_EQ(v.exitCode, 0);
    EXPECT_NE(v.out.find("aerolark"), std::string::npos);
}

TEST(HeadlessRun, ADamagedStoreIsSetAsideAndTheRunGoesOn) {
    TempDir data;
    {
        FILE* f = fopen((data.path() / "store.sqlite3").c_str(), "wb");
        const char junk[] = "this is not a database, just some bytes that once were a save";
        // sizeof counts the closing zero byte too: 62 bytes written 200 times make a file of 12400
        // bytes without an SQLite header.
        for (int i = 0; i < 200; ++i) fwrite(junk, 1, sizeof junk, f);
        // Closing flushes the buffered bytes, so the game started next finds the whole damaged
        // file.
        fclose(f);
    }
    const RunResult r = runGame("--headless --frames 3 --data-dir " + data.quoted() + " --report -");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(reportOf(r)["frames"], 3);
    // Counts names that begin with the store's name: the fresh store is one, the damaged file set
    // aside under a longer name is another.
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(data.path()))
        if (e.path().filename().string().rfind("store.sqlite3", 0) == 0) ++files;
    EXPECT_GE(files, 2) << "the damaged file must be kept beside the fresh store";
}

}  // namespace
