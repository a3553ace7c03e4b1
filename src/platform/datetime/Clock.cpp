/*
 * Answers from a replacement function while one is set, otherwise from the system time; the
 * setters just swap that function.
 */
#include "platform/datetime/Clock.h"

#include <ctime>

namespace {
// Built on first use, whatever order other globals are initialised in.
std::function<DateTime()>& source() {
    static std::function<DateTime()> s;
    return s;
}
}  // namespace

DateTime Clock::now() {
    if (const auto& s = source()) return s();
    return DateTime::fromTimeT(std::time(nullptr));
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
