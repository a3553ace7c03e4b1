// The content viewer through the game binary: a picture of a named object, an aircraft on its stand,
// and one clear failure for a name the scene does not hold.
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace {

// Runs the built game binary headless through a shell and judges it from outside: by exit status,
// output and the files it leaves. The helper merges stderr into stdout, drains the pipe to its end
// before closing it, and gives back the exit code, or -1 when the pipe cannot open or the process
// did not exit normally. The runs share one scratch directory, keyed by process id.
int run(const std::string& args, std::string& log) {
    const std::string cmd = "'" + std::string(AEROLARK_BINARY_DIR) +
                            "/aerolark' --headless --width 160 --height 90 " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return -1;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) log.append(buf, n);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ContentViewerRun, TakesPicturesOfPlacesAndAircraftAndRefusesUnknownNames) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("aerolark-viewer-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string data = " --data-dir '" + (dir / "data").string() + "'";
    struct Case {
        std::string args;
        const char* picture;
    };
    for (const Case& c : {Case{"--view 'Stone Circle' --hour 12", "island.png"},
                          Case{"--view DefaultFreeModeStartPosition --hour 23", "marker.png"},
                          Case{"--showcase 'Airbus A380'", "a380.png"}}) {
        SCOPED_TRACE(c.args);
        std::string log;
        const auto png = dir / c.picture;
        EXPECT_EQ(run(c.args + data + " --screenshot '" + png.string() + "' --screenshot-at 0.2", log), 0)
            << log;
        EXPECT_TRUE(std::filesystem::exists(png)) << log;
    }
    for (const char* bad : {"--view 'Atlantis'", "--showcase 'Zeppelin'"}) {
        SCOPED_TRACE(bad);
        std::string log;
        // A crash gives -1 or a shell status above 128, so it cannot pass for the refusal's 2.
        EXPECT_EQ(run(std::string(bad) + data + " --frames 1", log), 2);
        EXPECT_NE(log.find("content viewer: no "), std::string::npos) << log;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
