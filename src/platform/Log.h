#pragma once
// The game's diagnostic log. Lines go to stderr through spdlog and are kept in a small ring that tests
// read back. Never shown to the player.
#include <spdlog/spdlog.h>

#include <string>
#include <vector>

class Log {
  public:
    // The shared logger; cheap to call when its level filters the line out.
    static spdlog::logger& logger();

    template <typename... Args>
    static void info(spdlog::format_string_t<Args...> fmt, Args&&... args) {
        logger().info(fmt, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void warn(spdlog::format_string_t<Args...> fmt, Args&&... args) {
        logger().warn(fmt, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void error(spdlog::format_string_t<Args...> fmt, Args&&... args) {
        logger().error(fmt, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void debug(spdlog::format_string_t<Args...> fmt, Args&&... args) {
        logger().debug(fmt, std::forward<Args>(args)...);
    }

    // The most recent lines (message text only), oldest first; for tests and the developer overlay.
    static std::vector<std::string> recent();
    // True when a recent line contains the text.
    static bool recentContains(const std::string& text);
    static void clearRecent();
    // Silences stderr output (the ring still records); headless runs and tests may want quiet.
    static void setQuiet(bool quiet);
};
