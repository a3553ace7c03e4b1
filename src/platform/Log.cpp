/*
 * Sends each log line to two spdlog sinks, a ring in memory and coloured stderr, through one
 * logger built on first use. The ring can be read back, searched and swapped for an empty one
 * while the console sink stays as it is.
 */
#include "platform/Log.h"

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace {
constexpr size_t kRingLines = 512;

struct Sinks {
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> ring =
        std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(kRingLines);
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console =
        std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<spdlog::logger> logger;
    Sinks() {
        // The ring keeps the bare message so searches match the text alone; the console adds the
        // level letter.
        ring->set_pattern("%v");
        console->set_pattern("[%L] %v");
        logger = std::make_shared<spdlog::logger>("aerolark", spdlog::sinks_init_list{ring, console});
        // Debug lines stop here and reach neither sink.
        logger->set_level(spdlog::level::info);
    }
};

Sinks& sinks() {
    static Sinks s;
    return s;
}
}  // namespace

spdlog::logger& Log::logger() {
    return *sinks().logger;
}

std::vector<std::string> Log::recent() {
    return sinks().ring->last_formatted();
}

bool Log::recentContains(const std::string& text) {
    for (const auto& line : recent())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

void Log::clearRecent() {
    // The ring sink cannot be emptied; replace it with a fresh one.
    auto& s = sinks();
    auto fresh = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(kRingLines);
    fresh->set_pattern("%v");
    auto& list = s.logger->sinks();
    // The loop variable is a reference, so the assignment changes the logger's own list.
    for (auto& sink : list)
        if (sink == s.ring) sink = fresh;
    // Readers use this pointer, so it must follow the swap.
    s.ring = fresh;
}

void Log::setQuiet(bool quiet) {
    sinks().console->set_level(quiet ? spdlog::level::off : spdlog::level::trace);
}
