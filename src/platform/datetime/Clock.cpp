/*
 * Gives the local time, from a replacement function when one is set and otherwise from the device
 * clock; set, setSource and reset change the one stored function that now and read consult first.
 */
#include "platform/datetime/Clock.h"

#include <chrono>
#include <ctime>

namespace {
std::function<DateTime()>& source() {
    static std::function<DateTime()> s;
    return s;
}
}  // namespace

DateTime Clock::now() {
    if (const auto& s = source()) return s();
    return DateTime::fromTimeT(std::time(nullptr));
}

Clock::Reading Clock::read() {
    if (const auto& s = source()) return {s(), 0};
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    // One count yields both parts: 5123 ms gives second 5 and millisecond 123.
    const std::time_t seconds = std::time_t(ms / 1000);
    return {DateTime::fromTimeT(seconds), int(ms % 1000)};
}

void Clock::set(DateTime fixed) {
    source() = [fixed] { return fixed; };
}

void Clock::setSource(std::function<DateTime()> s) {
    source() = std::move(s);
}

void Clock::reset() {
    source() = nullptr;
}
