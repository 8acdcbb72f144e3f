#pragma once

#include <exception>

#include <gmock/gmock.h>

/// Expects `expression` to throw an error whose text contains `part`.
#define EXPECT_THROWS(expression, part)      \
    EXPECT_THAT([&] { (void)(expression); }, \
                testing::ThrowsMessage<std::exception>(testing::HasSubstr(part)))
