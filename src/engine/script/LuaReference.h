#pragma once

#include <string>

namespace engine {

/// The Lua API of all registered types, as annotations for the Lua language server.
std::string WriteLuaReference();

}  // namespace engine
