#pragma once

#include <iosfwd>

namespace xgame {

/// Helpers for streams.
struct ExtendUtility {
    /// Copies all that is left of `input`.
    static void CopyTo(std::istream& input, std::ostream& output);
};

}  // namespace xgame
