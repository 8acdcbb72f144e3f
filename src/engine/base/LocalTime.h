#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The calendar's clock, in milliseconds since 1970 began in UTC.
int64_t UnixMilliseconds();

/// A date and a time of day in the device's time zone.
struct LocalTime {
    static LocalTime Now() { return FromUnixMilliseconds(UnixMilliseconds()); }
    static LocalTime FromUnixMilliseconds(int64_t milliseconds);

    /// Fills yyyy, MM, dd, HH, mm, ss and fff in `pattern`; the rest stays as it is.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

}  // namespace engine
