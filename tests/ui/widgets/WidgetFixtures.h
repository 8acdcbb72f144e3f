#pragma once

#include <string>

#include "TinyVideo.h"
#include "engine/base/Files.h"
#include "engine/script/TypeBuilder.h"

namespace test {

/// What the widgets' Lua tests need made in C++.
struct WidgetFixtures {
    static void Describe(engine::TypeBuilder<WidgetFixtures>& type) {
        type.Function<&TinyVideo>("TinyVideo(path)");
    }

    /// The bytes of a silent video of two seconds, 32 by 16: red above black, then blue above.
    static std::string TinyVideo(const std::string& path) {
        WriteTinyVideo(path, false);
        return engine::ReadFile(path);
    }
};

}  // namespace test
