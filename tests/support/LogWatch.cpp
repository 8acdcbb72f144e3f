/*
 * Captures what is logged during a LogWatch's lifetime and judges it in the destructor: a missing
 * expected text, or a warning or error that nothing allows, becomes a test failure. If the test
 * has failed by then, the captured entries are logged again.
 */
#include "support/LogWatch.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace test {
namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

LogWatch::LogWatch() {
    engine::SetLogSink([this](engine::LogLevel level, std::string_view text) {
        const std::scoped_lock lock(m_Mutex);
        m_Entries.push_back({level, std::string(text)});
    });
}

LogWatch::~LogWatch() {
    // The sink goes first. The last loop calls engine::Log, which would otherwise append to
    // m_Entries while it is being iterated.
    engine::SetLogSink({});
    for (const std::string& text : m_Expected) {
        if (Count(text) == 0) ADD_FAILURE() << "Missing from the log: " << text;
        m_Allowed.push_back(text);
    }
    for (const Entry& entry : m_Entries) {
        const auto allows = [&](const std::string& text) { return Contains(entry.text, text); };
        if (entry.level == engine::LogLevel::Info || std::ranges::any_of(m_Allowed, allows))
            continue;
        ADD_FAILURE() << "Unexpected in the log: " << entry.text;
    }
    if (!testing::Test::HasFailure()) return;
    for (const Entry& entry : m_Entries) engine::Log(entry.level, entry.text);
}

int LogWatch::Count(std::string_view text) const {
    const std::scoped_lock lock(m_Mutex);
    const auto matches = [&](const Entry& entry) { return Contains(entry.text, text); };
    return static_cast<int>(std::ranges::count_if(m_Entries, matches));
}

}  // namespace test
