#pragma once

#include <string>

namespace xgame::pack {

/// Packs the game folder into "app" and "content" below `out`. If the game has mistakes it
/// writes nothing, and throws one error with a line for each. All types must have been registered.
/// Returns a line that sums up what was packed.
std::string Pack(const std::string& gamePath, const std::string& out);

}  // namespace xgame::pack
