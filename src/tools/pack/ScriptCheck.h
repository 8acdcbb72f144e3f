#pragma once

#include <string>
#include <string_view>

namespace xgame::pack {

/// Compiles a script with Lua, without running it. Throws Lua's complaint, which begins with
/// `path` and the line, for a script that would not load.
void CompileScript(std::string_view source, const std::string& path);

}  // namespace xgame::pack
