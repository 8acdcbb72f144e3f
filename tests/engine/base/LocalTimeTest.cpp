/*
 * Checks that Unix times are shown in the zone that TZ names.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "engine/base/LocalTime.h"

namespace engine {
namespace {

TEST(LocalTime, FollowsTheTimeZone) {
    // POSIX counts west as positive, so this is eight hours ahead of UTC.
    setenv("TZ", "CST-8", 1);
    tzset();
    EXPECT_EQ(LocalTime::FromUnixMilliseconds(1'700'000'000'007).ToString("yyyyMMddHHmmss fff 〈"),
              "20231115061320 007 〈");
    EXPECT_EQ(LocalTime::FromUnixMilliseconds(-1).ToString(), "1970-01-01 07:59:59");
}

}  // namespace
}  // namespace engine
