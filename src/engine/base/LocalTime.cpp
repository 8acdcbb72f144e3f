/*
 * Reads the system clock and turns its milliseconds into local calendar fields, which `ToString`
 * writes into a text pattern.
 */
#include "engine/base/LocalTime.h"

#include <chrono>
#include <ctime>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Text.h"

namespace engine {

int64_t UnixMilliseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::floor<std::chrono::milliseconds>(now).count();
}

LocalTime LocalTime::FromUnixMilliseconds(int64_t milliseconds) {
    const int rest = static_cast<int>(milliseconds % 1000);
    // Division truncates towards zero, so a time before 1970 with a remainder needs one second
    // less: -1 gives second -1 and millisecond 999.
    const std::time_t seconds = milliseconds / 1000 - (rest < 0 ? 1 : 0);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return {.year = parts.tm_year + 1900,
            .month = parts.tm_mon + 1,
            .day = parts.tm_mday,
            .hour = parts.tm_hour,
            .minute = parts.tm_min,
            .second = parts.tm_sec,
            .millisecond = (rest + 1000) % 1000};
}

std::string LocalTime::ToString(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {
        {"yyyy", year}, {"MM", month},  {"dd", day},         {"HH", hour},
        {"mm", minute}, {"ss", second}, {"fff", millisecond}};
    std::string text(pattern);
    for (const auto& [name, value] : fields) {
        // Zero-padded to the length of the name, so month 3 fills MM as 03. Values hold no
        // letters, so a later name cannot match inside one.
        text = Replace(text, name, fmt::format("{:0{}}", value, name.size()));
    }
    return text;
}

}  // namespace engine
