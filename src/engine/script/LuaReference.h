#pragma once

#include <string>

namespace engine {

class HeaderComments;

/// The Lua API of all registered types, as annotations for the Lua language server, with the
/// header comment of each class and member as its description.
std::string WriteLuaReference(const HeaderComments& comments);

}  // namespace engine
