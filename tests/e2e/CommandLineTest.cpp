// The command line's numbers: each is checked for being a number in its range before it is used, so a
// bad one is one message naming the option and exit code 2, never a run that quietly plays one frame.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

struct Parsed {
    std::optional<AppOptions> options;
    int exitCode = -1;
    std::string said;  // what it wrote to standard error
};

Parsed parse(std::vector<std::string> args) {
    args.insert(args.begin(), "aerolark");
    std::vector<char*> argv;
    argv.reserve(args.size());
    for (std::string& a : args) argv.push_back(a.data());
    std::ostringstream err;
    std::streambuf* old = std::cerr.rdbuf(err.rdbuf());
    Parsed p;
    p.options = CommandLine::parse(int(argv.size()), argv.data(), p.exitCode);
    std::cerr.rdbuf(old);
    p.said = err.str();
    return p;
}

TEST(CommandLine, NumbersOutsideTheirRangeNameTheOptionAndExitWithTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        // Too many frames for the frame counter: it once played one frame and exited 0.
        {{"--duration", "1e8"}, "--duration: 1e8 is not a number of seconds above 0 and at most 1000000"},
        {{"--duration", "nan"}, "--duration: nan is not a number of seconds"},
        {{"--duration", "0"}, "--duration: 0 is not a number of seconds above 0"},
        {{"--duration", "soon"}, "--duration: \"soon\" is not a number of seconds"},
        {{"--hour", "nan"}, "--hour: nan is not a number of hours from 0 to 24"},
        {{"--hour", "-1"}, "--hour: -1 is not a number of hours from 0 to 24"},
        {{"--screenshot", "x.png", "--screenshot-at", "nan"},
         "--screenshot-at: nan is not a number of seconds"},
        {{"--screenshot", "x.png", "--screenshot-at", "1e300"},
         "--screenshot-at: 1e300 is not a number of seconds"},
        {{"--wind", "1e30,0,0"}, "--wind: 1e30 is not a number of metres per second from -100 to 100"},
        {{"--wind", "1,nan,0"}, "--wind: nan is not a number of metres per second"},
        {{"--wind", "1,2"}, "--wind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const Parsed p = parse(c.args);
        EXPECT_FALSE(p.options);
        EXPECT_EQ(p.exitCode, CommandLine::kUsageError);
        EXPECT_NE(p.said.find(c.message), std::string::npos) << p.said;
    }
}

TEST(CommandLine, NumbersInTheirRangePass) {
    const Parsed p = parse({"--duration", "1000000", "--hour", "24", "--wind", "-100,0,25.5", "--screenshot",
                            "x.png", "--screenshot-at", "0"});
    ASSERT_TRUE(p.options) << p.said;
    EXPECT_EQ(p.exitCode, 0);
    EXPECT_DOUBLE_EQ(*p.options->duration, 1e6);
    EXPECT_FLOAT_EQ(*p.options->hour, 24.0f);
    EXPECT_EQ(p.options->wind, (std::vector<float>{-100.0f, 0.0f, 25.5f}));
    EXPECT_DOUBLE_EQ(*p.options->screenshotAt, 0.0);
}

}  // namespace
