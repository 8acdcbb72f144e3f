/*
 * Checks that Guarded catches an exception, returns false and logs its message.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace engine {

TEST(Log, GuardedLogsTheErrorAndGoesOn) {
    std::string logged;
    SetLogSink([&](LogLevel, std::string_view text) { logged = text; });
    EXPECT_FALSE(Guarded([] { throw std::runtime_error("boom"); }));
    EXPECT_EQ(logged, "boom");
    // The sink refers to a local variable.
    SetLogSink({});
}

}  // namespace engine
