#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace test {

/// Collects the log. When it ends, a warning or error that was not expected fails the test.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Some entry, earlier or later, must contain `text`; and all that do are expected.
    void Expect(std::string text) { m_Expected.push_back(std::move(text)); }
    /// Entries that contain `text` are expected, but there need not be any.
    void Allow(std::string text) { m_Allowed.push_back(std::move(text)); }
    /// How many entries so far, of any level, contain `text`.
    int Count(std::string_view text) const;

private:
    struct Entry {
        engine::LogLevel level;
        std::string text;
    };

    mutable std::mutex m_Mutex;
    std::vector<Entry> m_Entries;
    std::vector<std::string> m_Expected;
    std::vector<std::string> m_Allowed;
};

}  // namespace test
