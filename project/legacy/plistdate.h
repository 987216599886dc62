#pragma once

#include <cstdint>
#include <string>

namespace Plist {

// A property-list date: whole seconds since 1970-01-01 00:00:00 UTC. Any thread; no shared state. Conversions of
// universal times are pure arithmetic, so they never depend on the machine's time zone.
class Date
{
public:
    // Holds the current time.
    Date();
    explicit Date(std::int64_t secondsSince1970) : m_seconds(secondsSince1970) {}

    // month 1-12, day 1-31, hour 0-23, minute 0-59, second 0-60; universal false reads the fields as local time.
    // Throws Plist::Error "Plist::Date::set() date invalid" for fields out of range.
    void set(int month, int day, int year, int hour, int minute, int second, bool universal);
    // "YYYY-MM-DDThh:mm:ssZ", universal time. Throws Plist::Error for text that does not match.
    void setFromXmlText(const std::string &text);
    // Binary dates: seconds since 2001-01-01 00:00:00 UTC, truncated toward zero. Throws Plist::Error for values that
    // are not finite or lie outside the 64-bit range.
    void setFromReferenceSeconds(double secondsSince2001);

    std::int64_t secondsSince1970() const { return m_seconds; }
    bool operator==(const Date &other) const { return m_seconds == other.m_seconds; }

private:
    std::int64_t m_seconds;
};

} // namespace Plist
