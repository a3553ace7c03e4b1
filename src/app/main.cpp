/*
 * Parses the command line, then runs the application or returns the parser's exit code.
 */
#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = CommandLine::parse(argc, argv, exitCode);
    if (!options) return exitCode;
    Application app(std::move(*options));
    return app.run();
}
