/*
 * Turns an event name into a JSON line and appends it, opening the file at the first event and
 * rotating it by size. customEvent formats the line, openForAppend makes the stream ready, and
 * rotate frees the name for a new file. Once failed_ is set, later events are dropped without a
 * further warning.
 */
#include "services/AnalyticsFile.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/datetime/Clock.h"

AnalyticsFile::AnalyticsFile(std::filesystem::path dataDir, uintmax_t maxBytes)
    : dir_(std::move(dataDir)), path_(dir_ / kFileName), maxBytes_(maxBytes) {}

bool AnalyticsFile::openForAppend() {
    if (out_.is_open()) return true;
    if (failed_) return false;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    size_ = std::filesystem::exists(path_, ec) ? std::filesystem::file_size(path_, ec) : 0;
    if (ec) size_ = 0;
    out_.open(path_, std::ios::binary | std::ios::app);
    if (!out_) {
        failed_ = true;
        Log::warn("analytics: cannot write {}; events go to no file in this run", path_.string());
        return false;
    }
    return true;
}

void AnalyticsFile::rotate() {
    out_.close();
    std::error_code ec;
    std::filesystem::rename(path_, dir_ / kOlderFileName, ec);
    // If the rename fails the full file is deleted instead, giving up its events to keep the size
    // bound.
    if (ec) std::filesystem::remove(path_, ec);
    size_ = 0;
}

void AnalyticsFile::customEvent(const std::string& name) {
    const nlohmann::json line = {{"time", Clock::now().toString()}, {"name", name}};
    // Names hold whatever catalogue and world names they are built from; bytes that are no UTF-8 are
    // replaced rather than lose the event.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!openForAppend()) return;
    // An empty file takes a line of any length. With a limit of 100, 90 bytes held and a 20-byte
    // line, 110 is too many: the file rotates and the new one starts with those 20.
    if (size_ > 0 && size_ + text.size() > maxBytes_) {
        rotate();
        if (!openForAppend()) return;
    }
    out_ << text;
    out_.flush();
    if (!out_) {
        Log::warn("analytics: writing {} failed; events go to no file in this run", path_.string());
        out_.close();
        failed_ = true;
        return;
    }
    size_ += text.size();
}
