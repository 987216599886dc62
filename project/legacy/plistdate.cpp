/*
 * Brings dates from calendar fields, XML text or a count of seconds from 2001 to one number, the
 * seconds since 1970. XML text is split into six fields and passed to set() as universal time,
 * which is pure day arithmetic; local fields go through the C library. A call that throws does so
 * before m_seconds is assigned, so the date keeps its earlier value.
 */
#include "project/legacy/plistdate.h"

#include "project/legacy/plistvalue.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace Plist {

namespace {

constexpr std::int64_t kSecondsFrom1970To2001 = 978307200;

// Days from 1970-01-01 to the given proleptic Gregorian date (month 1-12); exact for every int year.
std::int64_t daysFromCivil(std::int64_t year, int month, int day)
{
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted first: year -1 gives era -1
    // and yearOfEra 399, never a negative remainder.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const int shiftedMonth = month > 2 ? month - 3 : month + 9;
    const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days. For 1970-01-01 the era is 4 and dayOfEra 135080, so the
    // sum is 719468 and the result 0.
    return era * 146097 + dayOfEra - 719468;
}

[[noreturn]] void invalidDate()
{
    throw Error("Plist::Date::set() date invalid");
}

} // namespace

Date::Date() : m_seconds(static_cast<std::int64_t>(std::time(nullptr))) {}

void Date::set(int month, int day, int year, int hour, int minute, int second, bool universal)
{
    // A second of 60 passes and counts as the first second of the next minute.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 || minute > 59
        || second < 0 || second > 60)
        invalidDate();

    if (universal) {
        m_seconds = daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
        return;
    }

    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1; // let the C library decide whether daylight saving applies on that day
    const std::time_t t = std::mktime(&fields);
    if (t == static_cast<std::time_t>(-1))
        invalidDate();
    m_seconds = static_cast<std::int64_t>(t);
}

void Date::setFromXmlText(const std::string &text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ", &year, &month, &day, &hour, &minute, &second) != 6)
        throw Error("Plist: XML date not understood: " + text);
    set(month, day, year, hour, minute, second, true);
}

void Date::setFromReferenceSeconds(double secondsSince2001)
{
    // The shift comes before the truncation, so fractions are dropped toward 1970, not 2001: -0.5
    // becomes 978307199.
    const double seconds = std::trunc(secondsSince2001 + static_cast<double>(kSecondsFrom1970To2001));
    // 2^63 is exactly representable; anything at or beyond it (and NaN) has no 64-bit value.
    if (!(seconds > -9223372036854775808.0 && seconds < 9223372036854775808.0))
        throw Error("Plist: date out of range");
    m_seconds = static_cast<std::int64_t>(seconds);
}

} // namespace Plist
