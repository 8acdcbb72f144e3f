/*
 * Checks which log entries reach the OnMessage handler and with what text, stack and type. The
 * handler is shared and captures locals of the test by reference, so each test clears it before
 * they go.
 */
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/world/LogMessages.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using Heard = std::tuple<std::string, std::string, LogType>;
using LogMessagesTest = test::GameTest;

TEST_F(LogMessagesTest, RaisesEachMainThreadEntryWithItsKindAndTraceback) {
    log.Expect("broken");
    log.Expect("careful");
    std::vector<Heard> heard;
    LogMessages::OnMessage() = [&](const std::string& text, const std::string& stack,
                                   LogType type) { heard.emplace_back(text, stack, type); };
    LogInfo("hello");
    LogWarning("careful");
    // The entry is split at the line break before the traceback: the first part arrives as text,
    // the rest as stack.
    LogError("broken\nstack traceback:\n\t[C]: in ?");
    // The worker's entry is logged, as the count below shows, but not raised.
    std::thread([] { LogInfo("from a worker"); }).join();
    EXPECT_EQ(heard,
              (std::vector<Heard>{{"hello", "", LogType::Log},
                                  {"careful", "", LogType::Warning},
                                  {"broken", "stack traceback:\n\t[C]: in ?", LogType::Error}}));
    EXPECT_EQ(log.Count("from a worker"), 1);
    LogMessages::OnMessage().Clear();
}

TEST_F(LogMessagesTest, AHandlerThatLogsIsNotHeardAgain) {
    int calls = 0;
    LogMessages::OnMessage() = [&](const std::string& text, const std::string&, LogType) {
        ++calls;
        // Would call the handler again without end if entries logged inside it were raised.
        LogInfo("echo " + text);
    };
    LogInfo("once");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Count("echo once"), 1);
    LogMessages::OnMessage().Clear();
}

}  // namespace
}  // namespace engine
