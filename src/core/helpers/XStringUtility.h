#pragma once

#include <string_view>

#include "engine/script/Describable.h"

namespace xgame {

/// Prefix and suffix tests in which either text may be the shorter one.
class XStringUtility {
public:
    static void Describe(engine::TypeBuilder<XStringUtility>& type);

    static bool StartsWithEx(std::string_view a, std::string_view b) {
        return a.starts_with(b) || b.starts_with(a);
    }
    static bool EndsWithEx(std::string_view a, std::string_view b) {
        return a.ends_with(b) || b.ends_with(a);
    }
};

}  // namespace xgame
