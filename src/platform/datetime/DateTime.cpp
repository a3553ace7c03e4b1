/*
 * Stores a local date and time as one count of seconds since 1970-01-01 00:00 and converts it to
 * and from calendar fields. No time zone is kept, and each day has exactly 86400 seconds. Fields
 * and text that do not form a valid date are refused with nullopt, while arithmetic on the count
 * is clamped to the supported years. The getters work the fields out afresh from the count on each
 * call.
 */
#include "platform/datetime/DateTime.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
constexpr int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted first to round down to their
    // 400-year era.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Day of the March-based year. Adding -3 wraps in unsigned arithmetic but gives the right
    // month index: March is 0, February 11.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and the last constant moves day 0 to 1970-01-01. That date has era
    // 4, yoe 369, doy 306 and doe 135080, and 584388 + 135080 - 719468 is 0.
    return era * 146097 + int64_t(doe) - 719468;
}

struct Civil {
    int64_t year;
    unsigned month, day;
};

// The inverse of daysFromCivil, through the same March-based eras.
constexpr Civil civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes out the leap days before dividing by 365: doe 135080 gives (135080 - 92 + 3 - 0) /
    // 365, which is year 369 of the era.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February go back to the following calendar year, undoing the shift in
    // daysFromCivil.
    return {y + (m <= 2), m, d};
}

constexpr bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

constexpr int daysInMonth(int y, int m) {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Rounds down where / rounds towards zero, so times before 1970 fall on the right day: second -1
// is in day -1, which makes it 1969-12-31 23:59:59.
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

const int64_t kMinSeconds = daysFromCivil(DateTime::kMinYear, 1, 1) * 86400;
// The upper bound is inclusive, 23:59:59 on the last day.
const int64_t kMaxSeconds = daysFromCivil(DateTime::kMaxYear, 12, 31) * 86400 + 86399;

// Reads exactly `width` decimal digits at `pos`.
bool readDigits(std::string_view text, size_t pos, size_t width, int& out) {
    if (pos + width > text.size()) return false;
    out = 0;
    for (size_t i = pos; i < pos + width; ++i) {
        // Signs and spaces are refused too, so a field such as "+5" does not pass.
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

}  // namespace

std::optional<DateTime> DateTime::fromFields(int year, int month, int day, int hour, int minute, int second) {
    // The month must be checked before the day, because daysInMonth uses it as an array index.
    if (year < kMinYear || year > kMaxYear || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const int64_t days = daysFromCivil(year, unsigned(month), unsigned(day));
    return DateTime(days * 86400 + hour * 3600 + minute * 60 + second);
}

DateTime DateTime::fromTimeT(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    // A leap second (tm_sec 60) is folded into the minute's last second.
    return fromFields(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      std::min(local.tm_sec, 59))
        .value_or(DateTime());
}

DateTime DateTime::minValue() {
    return DateTime(kMinSeconds);
}
DateTime DateTime::maxValue() {
    return DateTime(kMaxSeconds);
}

DateTime DateTime::fromCivilSeconds(int64_t seconds) {
    return DateTime(std::clamp(seconds, kMinSeconds, kMaxSeconds));
}

int DateTime::year() const {
    return int(civilFromDays(floorDiv(seconds_, 86400)).year);
}
int DateTime::month() const {
    return int(civilFromDays(floorDiv(seconds_, 86400)).month);
}
int DateTime::day() const {
    return int(civilFromDays(floorDiv(seconds_, 86400)).day);
}
int DateTime::hour() const {
    // The remainder within the day is 0 to 86399 even before 1970. For 49510 the hour is 13;
    // minute() and second() reduce by 3600 and 60 in the same way to give 45 and 10.
    return int(seconds_ - floorDiv(seconds_, 86400) * 86400) / 3600;
}
int DateTime::minute() const {
    return int(seconds_ - floorDiv(seconds_, 3600) * 3600) / 60;
}
int DateTime::second() const {
    return int(seconds_ - floorDiv(seconds_, 60) * 60);
}

std::string DateTime::toString() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year(), month(), day(), hour(), minute(),
                  second());
    return buf;
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    // YYYY-MM-DD HH:MM:SS, 19 characters.
    if (text.size() != 19) return std::nullopt;
    // The size test above makes these fixed positions valid; a 'T' between date and time is
    // accepted as well as a space.
    if (text[4] != '-' || text[7] != '-' || (text[10] != ' ' && text[10] != 'T') || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    int y, mo, d, h, mi, s;
    if (!readDigits(text, 0, 4, y) || !readDigits(text, 5, 2, mo) || !readDigits(text, 8, 2, d) ||
        !readDigits(text, 11, 2, h) || !readDigits(text, 14, 2, mi) || !readDigits(text, 17, 2, s))
        return std::nullopt;
    // The shape is right by now, but the values are not yet checked: "2023-02-29 00:00:00" is
    // refused here.
    return fromFields(y, mo, d, h, mi, s);
}

DateTime DateTime::addSeconds(int64_t seconds) const {
    // Saturating: a span past the calendar's ends stops there instead of wrapping.
    int64_t result;
    // A sum can overflow only in the direction of `seconds`, so its sign picks the end to stop at.
    if (__builtin_add_overflow(seconds_, seconds, &result))
        result = seconds > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return fromCivilSeconds(result);
}

DateTime DateTime::addHours(int64_t hours) const {
    const int64_t limit = std::numeric_limits<int64_t>::max() / 3600;
    // Clamping first keeps the multiplication within 64 bits; addSeconds then clamps to the
    // calendar.
    return addSeconds(std::clamp(hours, -limit, limit) * 3600);
}

DateTime DateTime::addDays(int64_t days) const {
    const int64_t limit = std::numeric_limits<int64_t>::max() / 86400;
    return addSeconds(std::clamp(days, -limit, limit) * 86400);
}
