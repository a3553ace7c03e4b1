/*
 * Marks the process start, parses the command line and runs the application unless parsing yields
 * no options.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/ProcessStats.h"

int main(int argc, char** argv) {
    ProcessStats::markStart();
    int exitCode = 0;
    auto options = CommandLine::parse(argc, argv, exitCode);
    if (!options) return exitCode;
    Application app(std::move(*options));
    return app.run();
}
